// karkas-cli: the window's run from a command line, for one student or a whole group.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/batch_run.h"
#include "cli/box_fields.h"
#include "cli/one_run.h"

// Written by hand and printed on every usage error, so an option added in main must be added here
// too.
static constexpr const char* Synopsis =
    "Usage: karkas-cli [--dir DIR] [--json] [--diagrams DIR] [--combinations] [--trace]\n"
    "                  --name TEXT --group TEXT [--Hl TEXT] [--Il TEXT] [--bl TEXT] [--Hu TEXT]\n"
    "                  [--Iu TEXT] [--bu TEXT] [--L TEXT] [--Ig TEXT] [--qr TEXT] [--qs TEXT]\n"
    "                  [--Fw TEXT] [--qw TEXT] [--Dmax TEXT] [--Dmin TEXT] [--T TEXT]\n"
    "       karkas-cli --batch FILE [--dir DIR]\n";

// The exit statuses named in this text repeat the constants of one_run.h and have to change with
// them.
static constexpr const char* Description =
    "Static analysis of a single-span industrial frame with cranes, exactly as the karkas\n"
    "window does it, for one student or for a whole group.\n\n"
    "Each TEXT is a box's text exactly as typed (\"12.5 м\" reads as 12.5); a box left out is\n"
    "empty, and --name and --group left out keep the window's placeholders. The report goes\n"
    "into DIR (default: the current directory) under the window's file name. Standard output\n"
    "gets the window's status caption, each box the run changed as \"Symbol: text\" (name and\n"
    "group as \"name:\" and \"group:\"), and each \"нет решения\" the window would show.\n"
    "Exit status: 0 report written, 1 stopped on the input, 2 usage error, 3 report not\n"
    "written.\n\n"
    "--batch FILE: a UTF-8 CSV file whose header row names the columns name, group and the\n"
    "fifteen symbols (any order; a missing column is an empty box), one student per row;\n"
    "fields with commas are quoted. One output line per row: its line number in the file, then\n"
    "the report's file name or the caption that stopped the row. A row that would replace\n"
    "the report of an earlier row is a clash and is not written. Exit status 0 only when\n"
    "every row wrote its report.\n";

static constexpr const char* Example =
    "Example:\n"
    "  karkas-cli --name \"Петров ПП\" --group 3ПГ311 --Hl 10 --Il 8 --bl 1 --Hu 4 --Iu 2 \\\n"
    "    --bu 0.5 --L 24 --Ig 5 --qr 10 --qs 5 --Fw 3 --qw 2 --Dmax 100 --Dmin 40 --T 10\n";

// What a box holds: the quantity with its unit for a number box.
static std::string HelpFor(std::string_view key) {
  if (key == "name") return "Surname and initials";
  if (key == "group") return "Group";
  // Other keys are looked up by symbol. A box without a unit gets its quantity alone, with no
  // comma, and a key that matches no box gets an empty help text.
  for (const NumberBox& box : NumberBoxes)
    if (box.Symbol == key)
      return std::string(box.Quantity) + (box.Unit.empty() ? "" : ", " + std::string(box.Unit));
  return "";
}

// Writes to standard error, so that a caller reading standard output, for instance as JSON, never
// meets the message there.
static int ReportUsageError(const std::string& message) {
  std::cerr << "karkas-cli: " << message << '\n' << Synopsis << "Run karkas-cli --help for more.\n";
  return ExitUsage;
}

int main(int argc, char** argv) {
  CLI::App app(std::string(Description), "karkas-cli");
  app.set_help_flag("--help", "Print this help and exit");
  app.set_version_flag("--version", KARKAS_VERSION, "Print the version and exit");
  app.footer(Example);

  // Filled before parsing: CLI11 assigns only the options that were given, so a box left out keeps
  // its initial text.
  FormTexts form = InitialFormTexts();
  std::vector<CLI::Option*> boxOptions;
  // Each option is bound to its element of form.Text by reference, so form has to stay in place
  // until parsing is over. The option pointers, owned by app, are kept to tell later whether a box
  // was given at all; its text cannot show that, since a typed text may equal the initial one.
  for (const BoxField& f : BoxFields)
    boxOptions.push_back(app.add_option("--" + std::string(f.Key), form.Text[f.Box], HelpFor(f.Key))
                             ->type_name("TEXT"));
  std::string directory = ".";
  app.add_option("--dir", directory, "Directory for the reports")->type_name("DIR");
  bool json = false;
  app.add_flag("--json", json, "Print the whole run as one JSON object");
  std::string diagramsDir;
  // The option itself is kept beside its text, because an empty diagramsDir does not tell whether
  // --diagrams was given.
  CLI::Option* diagrams = app.add_option(
      "--diagrams", diagramsDir,
      "Записать в папку DIR эпюры M, N и Q (SVG, файл на загружение)")
      ->type_name("DIR");
  bool combinations = false;
  app.add_flag("--combinations", combinations,
               "Записать рядом с отчетом таблицу расчетных сочетаний усилий левой колонны, файл "
               "\"Расчетные сочетания <фамилия> гр <группа>.txt\"; если он не записан, код "
               "выхода 3");
  bool trace = false;
  app.add_flag("--trace", trace, "Записать рядом с отчетом и ход расчета с проверками");
  std::string batchFile;
  CLI::Option* batch =
      app.add_option("--batch", batchFile, "Run every student of a CSV file")->type_name("FILE");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 throws for help and version requests as well, with exit code 0, and app.exit prints
    // their text. Real errors carry the library's own codes, which are replaced by ExitUsage so
    // that the documented statuses hold.
    if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
    return ReportUsageError(e.what());
  }
  // An option converts to true when it was present on the command line, whatever its text.
  if (!*batch) {
    OneRunOptions options;
    options.Json = json;
    options.Trace = trace;
    options.Combinations = combinations;
    // Diagrams stays unset without the option, which is how the run knows that none were asked
    // for.
    if (*diagrams) options.Diagrams = diagramsDir;
    return RunOneStudent(form, directory, options, std::cout);
  }
  // RunBatch receives only the file, the directory and the streams, so anything else would be
  // dropped silently. The command is refused before any row runs: --batch with --json ends in
  // status 2 and writes no report. Counting occurrences also catches a box given with an empty
  // text.
  if (json || *diagrams || combinations || trace ||
      std::any_of(boxOptions.begin(), boxOptions.end(),
                  [](CLI::Option* o) { return o->count() > 0; }))
    return ReportUsageError("--batch takes its texts from the file: only --dir goes with it");
  return RunBatch(batchFile, directory, std::cout, std::cerr);
}
