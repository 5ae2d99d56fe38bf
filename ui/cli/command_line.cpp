/*
 * Keeps the options in one table that parsing, form checks and help all read. AddOption and
 * AddFlag bind each entry to a variable of the caller; ParseCommandLine writes through those
 * pointers and marks the entry Given, which OptionOutsideForm reads afterwards. Options therefore
 * have to be declared before parsing, and the bound variables have to stay in place until it ends.
 * SynopsisOf and OptionTable wrap their text to 92 columns.
 */
#include "ui/cli/command_line.h"

#include <algorithm>

#include "report/text_lines.h"

void AddOption(CommandLine& line, std::string name, std::string valueName, unsigned forms,
               std::string help, std::string& value) {
  line.Options.push_back({std::move(name), std::move(valueName), std::move(help), forms, &value});
}

void AddFlag(CommandLine& line, std::string name, unsigned forms, std::string help, bool& flag) {
  // Value stays null here; the parser tests Flag first and finishes with the flag before it would
  // reach Value.
  line.Options.push_back({std::move(name), "", std::move(help), forms, nullptr, &flag});
}

// The pointer leads into the Options vector, so adding another option may invalidate it.
const CommandOption* FindOption(const CommandLine& line, std::string_view name) {
  for (const CommandOption& o : line.Options)
    if (o.Name == name) return &o;
  return nullptr;
}

static std::string UnknownOption(const CommandLine& line, std::string_view name) {
  std::string message = "неизвестный параметр " + std::string(name);
  // Reached only when no name matched exactly, so a match here differs in case alone.
  for (const CommandOption& o : line.Options)
    if (SameIgnoringCase(o.Name, name))
      return message + " (может быть, " + o.Name +
             "? в именах параметров строчные и прописные буквы различаются)";
  return message;
}

// "--" followed by a letter: "-10" and "-" are values, "--json" is not.
static bool LooksLikeOption(std::string_view arg) {
  return arg.size() > 2 && arg.starts_with("--");
}

std::string ParseCommandLine(CommandLine& line, const std::vector<std::string>& args) {
  bool operandsOnly = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (operandsOnly || !LooksLikeOption(arg)) {
      // The first "--" is consumed as the switch to operands; a second one is kept as an operand.
      if (arg == "--" && !operandsOnly)
        operandsOnly = true;
      else
        line.Operands.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    // Without "=" the position is npos and the whole argument is the name. Only the first "="
    // divides: "--dir=a=b" gives "--dir" the value "a=b".
    const std::string name = arg.substr(0, equals);
    auto option = std::find_if(line.Options.begin(), line.Options.end(),
                               [&](const CommandOption& o) { return o.Name == name; });
    if (option == line.Options.end()) return UnknownOption(line, name);
    // Checked before anything is stored, so a repeated option leaves the first value as it was.
    // Values stored before a fault remain in the caller's variables.
    if (option->Given) return "параметр " + name + " указан дважды";
    option->Given = true;
    if (option->Flag != nullptr) {
      if (equals != std::string::npos) return "параметр " + name + " не принимает значения";
      *option->Flag = true;
      continue;
    }
    if (equals != std::string::npos) {
      *option->Value = arg.substr(equals + 1);
      continue;
    }
    // A value that looks like an option is far more often a forgotten value than a text.
    if (i + 1 == args.size()) return "у параметра " + name + " нет значения";
    if (LooksLikeOption(args[i + 1]))
      return "у параметра " + name + " нет значения (следом идет " + args[i + 1] +
             "); пустое значение пишется так: " + name + "=";
    *option->Value = args[++i];
  }
  return "";
}

const CommandOption* OptionOutsideForm(const CommandLine& line, CommandForm form) {
  // Forms is a bit mask: an option of forms 1 and 8 has 9, so it passes for form 8, while 9 & 2 is
  // 0 and form 2 reports it.
  for (const CommandOption& o : line.Options)
    if (o.Given && (o.Forms & form) == 0) return &o;
  return nullptr;
}

static std::string Usage(const CommandOption& o) {
  return o.ValueName.empty() ? o.Name : o.Name + " " + o.ValueName;
}

// Characters, not bytes: the value names and the help are Cyrillic.
static std::size_t Width(std::string_view utf8) { return CountUtf8Characters(utf8); }

std::string SynopsisOf(const CommandLine& line, CommandForm form,
                       const std::vector<std::string>& leading, std::size_t indent) {
  constexpr std::size_t LineWidth = 92;
  std::string text;
  std::size_t column = indent;
  const auto add = [&](const std::string& item) {
    // The 1 is the blank before the item: at column 80 an item of 11 characters just fits in 92,
    // and one of 12 starts a new line. An item is never split, even if it is wider than the line.
    if (!text.empty() && column + 1 + Width(item) > LineWidth) {
      text += '\n';
      text.append(indent, ' ');
      column = indent;
    } else if (!text.empty()) {
      text += ' ';
      ++column;
    }
    text += item;
    column += Width(item);
  };
  for (const std::string& name : leading)
    if (const CommandOption* o = FindOption(line, name)) add(Usage(*o));
  // Options of AnyForm are left out unless named in leading, and those already written from
  // leading are not repeated.
  for (const CommandOption& o : line.Options)
    if ((o.Forms & form) != 0 && o.Forms != AnyForm &&
        std::find(leading.begin(), leading.end(), o.Name) == leading.end())
      add(std::string("[").append(Usage(o)).append("]"));
  return text;
}

std::string OptionTable(const CommandLine& line) {
  constexpr std::size_t LineWidth = 92;
  std::size_t column = 0;
  for (const CommandOption& o : line.Options) column = std::max(column, Width(Usage(o)));
  // Two blanks before the option and two after the widest one: a widest usage of 20 puts the help
  // at column 24.
  const std::size_t indent = 2 + column + 2;
  std::string text;
  for (const CommandOption& o : line.Options) {
    // The padding cannot go below zero, as column is the greatest of these widths.
    text += "  " + Usage(o) + std::string(column - Width(Usage(o)) + 2, ' ');
    // The help wrapped at blanks, its continuations under its first word.
    std::size_t at = indent;
    std::string_view help = o.Help;
    for (bool first = true; !help.empty(); first = false) {
      // For the last word find returns npos, which min turns into the length of what is left.
      const std::size_t end = std::min(help.find(' '), help.size());
      const std::string_view word = help.substr(0, end);
      if (!first && at + 1 + Width(word) > LineWidth) {
        text += '\n';
        text.append(indent, ' ');
        at = indent;
      } else if (!first) {
        text += ' ';
        ++at;
      }
      text.append(word);
      at += Width(word);
      // Removes the word with its blank, limited to the text left: from "a bc" it takes 2 bytes,
      // then from "bc" 2 and not 3.
      help.remove_prefix(std::min(end + 1, help.size()));
    }
    text += '\n';
  }
  return text;
}
