// karkas-cli --diagrams DIR, run as its own process and compared with the drawings of the run in
// this process.

#include <gtest/gtest.h>

#include "diagrams/case_sheet.h"
#include "diagrams/diagram_files.h"
#include "diagrams/sheet_svg.h"
#include "tests/cli/cli_process.h"
#include "ui/run/run.h"
#include "files/utf8_path.h"

// Runs karkas-cli with --diagrams and compares each SVG sheet, byte for byte, with one rendered in
// this process from the same boxes. Petrov supplies the typed input and With adds the options
// under test. The reference run has its own scratch folder and also supplies the caption and file
// names expected in the output. The other tests cover a refused run, a missing folder and the
// limit to one student.
static const std::string PetrovFile = "Статический расчет рамы Петров ПП гр 3ПГ311.txt";

// T has to stay the last box, because a test below empties it through back().
static Boxes Petrov() {
  return {{"name", "Петров ПП"}, {"group", "3ПГ311"}, {"Hl", "10"},  {"Il", "8"},   {"bl", "1"},
          {"Hu", "4"},           {"Iu", "2"},         {"bu", "0.5"}, {"L", "24"},   {"Ig", "5"},
          {"qr", "10"},          {"qs", "7"},         {"Fw", "10"},  {"qw", "2.5"}, {"Dmax", "100"},
          {"Dmin", "40"},        {"T", "10"}};
}

// Works on a copy of args, so the added options come last and the caller's list is unchanged.
static std::vector<std::string> With(std::vector<std::string> args,
                                     const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(CliDiagrams, WritesOneSheetPerCaseBesideTheReport) {
  const ScratchDirectory work;
  // The program is given an existing folder; the next test shows that a missing one is an error
  // and is not created.
  std::filesystem::create_directory(work.Path / PathFromUtf8("эпюры"));
  const CliResult r = RunCli(With(OptionsFor(Petrov()), {"--diagrams", "эпюры"}), work.Path);
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(ListNames(work.Path), (std::set<std::string>{PetrovFile, "эпюры"}));

  const ScratchDirectory here;
  FormTexts form = FormFor(Petrov());
  // The run fills in form.Label25, the caption that must head the program's output, so the form is
  // read only after this call.
  const RunOutcome run = RunCalculation(form, here.Path);
  std::vector<std::string> lines = {form.Label25};
  std::set<std::string> names;
  // Sheets are announced in the order of the solved cases, and both the lines and the set of names
  // are built from that order.
  for (std::size_t i = 0; i < run.Solution.Cases.size(); ++i) {
    const std::string name =
        DiagramFileName(run.Solution.Cases[i].Case, "Петров ПП", "3ПГ311", "svg");
    lines.push_back("Эпюры: " + name);
    names.insert(name);
    EXPECT_EQ(ReadBytes(work.Path / PathFromUtf8("эпюры") / PathFromUtf8(name)),
              RenderSheetSvg(BuildCaseSheet(SourceOf(run.Input, run.Solution, i), "")));
  }
  EXPECT_EQ(SplitLines(r.Out), lines);
  // Comparing the whole set also rules out leftover or extra files in the folder.
  EXPECT_EQ(ListNames(work.Path / PathFromUtf8("эпюры")), names);
}

// No diagram without a report: a refused run writes none; a directory that cannot take them
// fails the command after the report, with the message of the file that failed.
TEST(CliDiagrams, WrittenOnlyAfterTheReportAndOnlyWhole) {
  const ScratchDirectory work;
  std::filesystem::create_directory(work.Path / "d");
  Boxes missing = Petrov();
  missing.back().second = "";  // T left empty
  const CliResult refused = RunCli(With(OptionsFor(missing), {"--diagrams", "d"}), work.Path);
  EXPECT_EQ(refused.Status, 1);
  EXPECT_TRUE(ListNames(work.Path / "d").empty());

  // No folder of this name exists, so the calculation and the report succeed and only the sheets
  // fail, which gives status 3.
  const CliResult failed = RunCli(With(OptionsFor(Petrov()), {"--diagrams", "нет"}), work.Path);
  EXPECT_EQ(failed.Status, 3);
  const std::vector<std::string> lines = SplitLines(failed.Out);
  ASSERT_EQ(lines.size(), 2u) << failed.Out;
  EXPECT_EQ(lines[1].rfind("Файл эпюр не записан: ", 0), 0u) << lines[1];
  // The report remains, d is still there from the refused run, and the missing folder has not been
  // made.
  EXPECT_EQ(ListNames(work.Path), (std::set<std::string>{PetrovFile, "d"}));
}

TEST(CliDiagrams, GoesWithOneStudentOnlyAndIsInTheHelp) {
  const ScratchDirectory work;
  const CliResult batch = RunCli({"--batch", "group.csv", "--diagrams", "d"}, work.Path);
  EXPECT_EQ(batch.Status, 2);
  const CliResult help = RunCli({"--help"}, work.Path);
  EXPECT_NE(help.Out.find("--diagrams ПАПКА"), std::string::npos);
  EXPECT_NE(help.Out.find("эпюры M, N и Q"), std::string::npos);
}
