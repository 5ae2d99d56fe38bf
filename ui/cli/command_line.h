#pragma once

#include <string>
#include <string_view>
#include <vector>

// The options of karkas-cli as one table: each option's name, the value it takes, its line in
// the help and the forms of the program it belongs to. A new option is one more entry.

// The four forms of the program; an option lists those it may be given in.
enum CommandForm : unsigned {
  OneStudentForm = 1,
  BatchForm = 2,
  CheckForm = 4,
  VariantsForm = 8,
  AnyForm = 15,
};

struct CommandOption {
  std::string Name;       // "--dir"
  std::string ValueName;  // "ПАПКА"; empty for a flag
  std::string Help;       // one line of the help, without the option's own name
  unsigned Forms = AnyForm;
  std::string* Value = nullptr;
  bool* Flag = nullptr;
  bool Given = false;
};

struct CommandLine {
  std::vector<CommandOption> Options;
  std::vector<std::string> Operands;  // the arguments that are not options
};

void AddOption(CommandLine& line, std::string name, std::string valueName, unsigned forms,
               std::string help, std::string& value);
void AddFlag(CommandLine& line, std::string name, unsigned forms, std::string help, bool& flag);
const CommandOption* FindOption(const CommandLine& line, std::string_view name);

// Reads the arguments after the program's name: "--name value" or "--name=value" (the "="
// form always carries its value, an empty one included), flags, and after "--" operands only.
// Returns the first fault as a message for the user, or the empty text.
std::string ParseCommandLine(CommandLine& line, const std::vector<std::string>& args);

// The first option given that `form` does not take, or null.
const CommandOption* OptionOutsideForm(const CommandLine& line, CommandForm form);

// "[--dir ПАПКА] [--json] ..." for the options of `form`, those in `leading` first and bare,
// wrapped into lines whose continuations are indented by `indent` (where the first begins).
std::string SynopsisOf(const CommandLine& line, CommandForm form,
                       const std::vector<std::string>& leading, std::size_t indent);
// Every option with its value and help, in two aligned columns.
std::string OptionTable(const CommandLine& line);
