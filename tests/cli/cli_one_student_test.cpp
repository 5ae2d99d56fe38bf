// karkas-cli for one student, run as its own process and compared with the run in this process.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <nlohmann/json.hpp>

#include "method_checks/frame_checks.h"
#include "method_checks/trace_content.h"
#include "tests/cli/cli_process.h"
#include "files/utf8_path.h"
#include "ui/run/run.h"

using nlohmann::json;

// Runs the program in scratch folders and holds its exit status, its two output streams and its
// files to what is expected. A frame typically starts in Frame, is altered by helpers such as
// Student and Without, becomes arguments through OptionsFor and goes to RunCli. Expected reports
// and JSON numbers come from running the same boxes in this process, while captions and messages
// are compared with literal text. Status 0 goes with a written report, help or version, 1 with
// input the run refuses, 2 with a wrong command line and 3 with a file that could not be written.
static const std::string Success = "Расчет успешно выполнен. Сформирован файл ";
static const std::string MissingData =
    "Расчет не выполнен, не все данные введены. Внимательно посмотрите заполяемые поля.";
static const std::string PetrovFile = "Статический расчет рамы Петров ПП гр 3ПГ311.txt";

// The example frame, typed with units and a sign as a student might type them.
static Boxes Frame() {
  // Tests rely on these exact texts: "24 м" must read as 24 and raise no note, and the moments 8,
  // 2 and 5 are the ones the rigid link advice quotes.
  return {{"Hl", "10"},  {"Il", "8"},   {"bl", "1 м"},   {"Hu", "4"},    {"Iu", "2"},
          {"bu", "0.5"}, {"L", "24 м"}, {"Ig", "5"},     {"qr", "10"},   {"qs", "5.5 кН/м"},
          {"Fw", "3"},   {"qw", "2"},   {"Dmax", "100"}, {"Dmin", "40"}, {"T", "-10"}};
}

// Without these two boxes the run stops at the name and writes no report, so tests that expect a
// file wrap their frame in this.
static Boxes Student(Boxes boxes) {
  boxes.insert(boxes.begin(), {{"name", "Петров ПП"}, {"group", "3ПГ311"}});
  return boxes;
}

// Stiff members and a narrow step: every coefficient of the canonical equations stays below
// the pivot threshold, so no case has a solution.
static Boxes StiffFrame() {
  Boxes boxes = Frame();
  for (auto& [key, text] : boxes) {
    if (key == "Il" || key == "Iu" || key == "Ig") text = "1e12";
    if (key == "bu") text = "0.999";
  }
  return boxes;
}

// Finite texts whose products overflow: the run computes the cases and then refuses them.
static Boxes Overflowing() {
  Boxes boxes = Frame();
  // Moments of inertia get 1e-300, bu gets 1 and every other box 1e300; two such boxes multiplied
  // give 1e600, far above the largest double, about 1.8e308. The loop overwrites each box it
  // meets, so Student has to be applied afterwards, or the name and group would become 1e300 too.
  for (auto& [key, text] : boxes)
    text = key == "Il" || key == "Iu" || key == "Ig" ? "1e-300" : key == "bu" ? "1" : "1e300";
  return boxes;
}

// Works on its own copy. Removing a box first lets a test give it again in another form, since a
// box given twice is itself a usage error.
static Boxes Without(Boxes boxes, const std::string& key) {
  std::erase_if(boxes, [&](const auto& b) { return b.first == key; });
  return boxes;
}

// Either argument may be a braced list, because T is then deduced from the other one alone; two
// braced lists would not compile. Order is kept, so options in b follow those in a.
template <class T>
static std::vector<T> Join(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(CliOneStudent, WritesTheWindowsReportIntoTheCurrentDirectory) {
  ScratchDirectory work;
  const CliResult r = RunCli(OptionsFor(Student(Frame())), work.Path);
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, Success + PetrovFile + "\n");
  EXPECT_EQ(r.Err, "");
  // Comparing the whole set of names also fails on any additional file left in the folder.
  ASSERT_EQ(ListNames(work.Path), std::set<std::string>{PetrovFile});
  const std::string report = ReadBytes(work.Path / PathFromUtf8(PetrovFile));
  // Checked apart from the comparison below, which two empty strings would pass.
  EXPECT_FALSE(report.empty());
  EXPECT_EQ(report, ReportOfRun(Student(Frame())));
}

// A frame without a solution is still a successful run: the status is 0, the report is written,
// and standard output has one "нет решения" line for each of the five load cases after the
// caption.
TEST(CliOneStudent, PrintsEachNoSolutionAndWritesIntoTheGivenDirectory) {
  ScratchDirectory work;
  std::filesystem::create_directory(work.Path / "reports");
  const CliResult r =
      RunCli(Join(OptionsFor(Student(StiffFrame())), {"--dir", "reports"}), work.Path);
  EXPECT_EQ(r.Status, 0) << r.Err;
  const std::vector<std::string> expected = {Success + PetrovFile, "нет решения", "нет решения",
                                             "нет решения",        "нет решения", "нет решения"};
  EXPECT_EQ(SplitLines(r.Out), expected);
  // The report must be inside the given directory only, with no second copy in the current one.
  EXPECT_EQ(ListNames(work.Path), std::set<std::string>{"reports"});
  EXPECT_EQ(ReadBytes(work.Path / "reports" / PathFromUtf8(PetrovFile)),
            ReportOfRun(Student(StiffFrame())));
}

// Args is the whole command line, so a case can hold malformed options that a list of boxes could
// not express.
struct StatusCase {
  const char* Title;
  std::vector<std::string> Args;
  int Status;
};

// GoogleTest finds this by argument-dependent lookup and prints the title in failure messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.Title; }

class CliExitStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(CliExitStatus, MatchesHowTheRunEnded) {
  ScratchDirectory work;
  const StatusCase& c = GetParam();
  const CliResult r = RunCli(c.Args, work.Path);
  EXPECT_EQ(r.Status, c.Status) << r.Out << r.Err;
  // Only usage errors write to standard error here. Refused input and a missing directory,
  // statuses 1 and 3, are reported on standard output.
  if (c.Status == 2) {
    EXPECT_EQ(r.Out, "");
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with this prefix.
    EXPECT_EQ(r.Err.rfind("karkas-cli: ", 0), 0u) << r.Err;
    EXPECT_NE(r.Err.find("Использование:\n  karkas-cli "), std::string::npos) << r.Err;
  } else {
    EXPECT_EQ(r.Err, "");
    EXPECT_FALSE(r.Out.empty());
  }
  // This holds for the cases in this table, not for status 3 in general: when only the trace
  // fails, the report stays in the folder. Such a case needs a test of its own.
  if (c.Status != 0) {
    EXPECT_TRUE(ListNames(work.Path).empty());
  }
}

// Status 1 is for a well-formed command line whose boxes the run refuses, status 2 for a command
// line that is wrong in itself. NamePlaceholder omits the name and group and still ends with 1,
// because an omitted box is a matter for the run. The batch cases name a group.csv that the test
// never creates, and the expected status is 2 all the same. Where an option is given a second time
// in a wrong form, Without removes the good one first, so that repetition is not the error being
// met.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliExitStatus,
    testing::Values(
        StatusCase{"Written", OptionsFor(Student(Frame())), 0},
        StatusCase{"MissingData", OptionsFor(Student({})), 1},
        StatusCase{"NamePlaceholder", OptionsFor(Frame()), 1},
        StatusCase{"OutOfRange", OptionsFor(Student(Overflowing())), 1},
        StatusCase{"SymbolInOtherCase",
                   Join(OptionsFor(Student(Without(Frame(), "Hl"))), {"--hl", "10"}), 2},
        StatusCase{"UnknownOption", Join(OptionsFor(Student(Frame())), {"--span", "24"}), 2},
        StatusCase{"MissingValue", Join(OptionsFor(Student(Without(Frame(), "T"))), {"--T"}), 2},
        StatusCase{"StrayArgument", Join(OptionsFor(Student(Frame())), {"24"}), 2},
        StatusCase{"RepeatedBox", Join(OptionsFor(Student(Frame())), {"--L", "18"}), 2},
        StatusCase{"BatchWithBoxes", {"--batch", "group.csv", "--name", "Петров ПП"}, 2},
        StatusCase{"BatchWithTrace", {"--batch", "group.csv", "--trace"}, 2},
        StatusCase{"TraceOfMissingData", Join(OptionsFor(Student({})), {"--trace"}), 1},
        StatusCase{"SummaryWithoutBatch",
                   Join(OptionsFor(Student(Frame())), {"--summary", "s.csv"}), 2},
        StatusCase{"BatchWithCheck", {"--batch", "group.csv", "--check", "report.txt"}, 2},
        StatusCase{"CheckWithoutFiles", {"--check"}, 2},
        StatusCase{"FlagWithValue", Join(OptionsFor(Student(Frame())), {"--json=yes"}), 2},
        StatusCase{"ValueForgotten",
                   Join(OptionsFor(Student(Without(Frame(), "Dmin"))), {"--Dmin", "--json"}), 2},
        StatusCase{"MissingDirectory", Join(OptionsFor(Student(Frame())), {"--dir", "absent"}), 3}),
    [](const auto& tested) { return std::string(tested.param.Title); });

// Lines is compared whole and in order, so a box that the run marks unexpectedly fails the case as
// surely as one it leaves unmarked.
struct StopCase {
  const char* Title;
  Boxes Typed;
  std::vector<std::string> Lines;  // caption, then the changed boxes
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.Title; }

class CliStopsOnInput : public testing::TestWithParam<StopCase> {};

TEST_P(CliStopsOnInput, PrintsTheCaptionAndMarksAndWritesNothing) {
  ScratchDirectory work;
  const CliResult r = RunCli(OptionsFor(GetParam().Typed), work.Path);
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(SplitLines(r.Out), GetParam().Lines);
  EXPECT_TRUE(ListNames(work.Path).empty());
}

// Shows three ways for a number to count as missing: T is not given, Il is zero and qs is not a
// number. The expected marks are therefore Il, qs and T, in the order of the form.
static Boxes MixedBoxes() {
  Boxes boxes = Without(Student(Frame()), "T");
  for (auto& [key, text] : boxes) {
    if (key == "Il") text = "0";
    if (key == "qs") text = "abc";
    if (key == "L") text = "24 м";  // read as 24: keeps its text
  }
  return boxes;
}

// "10,5" typed for Hl, and qs left out.
static Boxes DecimalCommaBoxes() {
  // Two faults at once show which one gets the caption: the comma does, although qs is missing as
  // well. Hl keeps its text and so is not among the marks, while qs is.
  Boxes boxes = Without(Student(Frame()), "qs");
  for (auto& [key, text] : boxes)
    if (key == "Hl") text = "10,5";
  return boxes;
}

// The name and group cases follow the texts the run puts back. An omitted name is answered with
// "Вашу фамилию"; typing exactly that is refused too and answered with "ИИванов ИИ". The group
// goes the same way, from "Вашу группу" to "3ПГ310", and is reached only with an acceptable name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliStopsOnInput,
    testing::Values(
        StopCase{
            "AllNumbersEmpty",
            Student({}),
            {MissingData, "Hl: Нет значения", "Il: Нет значения", "bl: Нет значения",
             "Hu: Нет значения", "Iu: Нет значения", "bu: Нет значения", "L: Нет значения",
             "Ig: Нет значения", "qr: Нет значения", "qs: Нет значения", "Fw: Нет значения",
             "qw: Нет значения", "Dmax: Нет значения", "Dmin: Нет значения", "T: Нет значения"}},
        StopCase{"SomeZero",
                 MixedBoxes(),
                 {MissingData, "Il: Нет значения", "qs: Нет значения", "T: Нет значения"}},
        StopCase{"DecimalComma",
                 DecimalCommaBoxes(),
                 {"Расчет не выполнен: в поле «Высота нижней части колонны (м)» дробная часть "
                  "числа отделена запятой. Целая часть числа от дробной отделяется точкой.",
                  "qs: Нет значения"}},
        StopCase{
            "NameLeftOut", Frame(), {"Исправьте фамилию и инициалы на Ваши", "name: Вашу фамилию"}},
        StopCase{"NameSwapped",
                 Join({{"name", "Вашу фамилию"}}, Frame()),
                 {"И все же исправьте фамилию и инициалы на Ваши", "name: ИИванов ИИ"}},
        StopCase{"GroupLeftOut",
                 Boxes{{"name", "Петров ПП"}},
                 {"Исправьте номер группы на Вашу", "group: Вашу группу"}},
        StopCase{"GroupSwapped",
                 {{"name", "Петров ПП"}, {"group", "Вашу группу"}},
                 {"И все же исправьте номер группы на Вашу", "group: 3ПГ310"}}),
    [](const auto& tested) { return std::string(tested.param.Title); });

// JSON numbers must equal the run's doubles bit for bit; one that is not finite is null.
static void ExpectNumber(const json& j, double v, const std::string& where) {
  // JSON has no notation for infinity or NaN, hence the null. The split is also needed for the
  // comparison, since NaN is unequal even to itself.
  if (std::isfinite(v)) {
    // ASSERT returns from this helper only, which keeps get from throwing on a value that is not a
    // number; the caller goes on to the next figure.
    ASSERT_TRUE(j.is_number()) << where << ": " << j;
    EXPECT_EQ(j.get<double>(), v) << where;
  } else {
    EXPECT_TRUE(j.is_null()) << where << ": " << j;
  }
}

template <std::size_t N>
static void ExpectNumbersFromOne(const json& j, const std::array<double, N>& v,
                                 const std::string& where) {
  // The run's arrays count from 1 and leave element 0 unused, while JSON arrays count from 0. With
  // N = 4 the JSON holds three numbers, and j[0] is compared with v[1] under the label ending in
  // 1.
  ASSERT_EQ(j.size(), N - 1) << where;
  for (std::size_t i = 1; i < N; ++i) ExpectNumber(j[i - 1], v[i], where + std::to_string(i));
}

// at throws when a key is absent, so a renamed or dropped field fails the test. Operator [] on a
// const json has no such check and needs the key to be there.
static void ExpectCheckAsJson(const json& j, const CheckFigures& c, const std::string& where) {
  ExpectNumber(j.at("left"), c.Left, where + " left");
  ExpectNumber(j.at("right"), c.Right, where + " right");
  ExpectNumber(j.at("difference"), c.Difference, where + " difference");
  ExpectNumber(j.at("relative"), c.Relative, where + " relative");
  EXPECT_EQ(j.at("holds"), c.Holds) << where;
}

static void ExpectChecksAsJson(const json& j, const CaseCheckFigures& c, const std::string& where) {
  ExpectCheckAsJson(j.at("universal"), c.Universal, where + "universal");
  ExpectCheckAsJson(j.at("column"), c.Column, where + "column");
  // The deformation check is optional. When the run has none, the key must still be present and
  // hold null.
  if (c.Deformation)
    ExpectCheckAsJson(j.at("deformation"), *c.Deformation, where + "deformation");
  else
    EXPECT_TRUE(j.at("deformation").is_null()) << where;
  ExpectCheckAsJson(j.at("horizontal"), c.Horizontal, where + "horizontal");
  ExpectCheckAsJson(j.at("vertical"), c.Vertical, where + "vertical");
}

// The outcome and the form must come from the same RunCalculation call, because the caption and
// surface lines are read from the form as that call left it.
static void ExpectRunAsJson(const json& j, const RunOutcome& outcome, const FormTexts& after) {
  EXPECT_EQ(j.at("caption"), after.Label25);
  EXPECT_EQ(j.at("surface"), json(after.SurfaceLines));
  EXPECT_EQ(j.at("written"), outcome.End == RunEnd::ReportWritten);
  // Has to stop here on a mismatch: the loop below indexes the JSON array by the run's number of
  // cases.
  ASSERT_EQ(j.at("cases").size(), outcome.Solution.Cases.size());
  // The position is the link between a name and its case, so this order must follow that of
  // Solution.Cases, and a sixth case would need a sixth name.
  const char* names[] = {"SelfWeight", "Snow", "Wind", "CraneVertical", "CraneHorizontal"};
  // The checks are worked out again from the run's input and solution, then matched to the cases
  // by index.
  const std::vector<CaseCheckFigures> checks = CheckForceMethod(outcome.Input, outcome.Solution);
  for (std::size_t c = 0; c < outcome.Solution.Cases.size(); ++c) {
    const json& jc = j["cases"][c];
    const CaseSolution& rc = outcome.Solution.Cases[c];
    const std::string where = std::string(names[c]) + " ";
    EXPECT_EQ(jc.at("case"), names[c]);
    ASSERT_EQ(jc.at("coefficients").size(), 3u);
    for (int i = 1; i <= 3; ++i) {
      // G is indexed from 1, with the coefficients in columns 1 to 3 and the free term in column
      // 4. For i = 2 and k = 3, coefficients[1][2] is compared with G[2][3] and labelled delta23.
      ASSERT_EQ(jc["coefficients"][i - 1].size(), 3u);
      for (int k = 1; k <= 3; ++k)
        ExpectNumber(jc["coefficients"][i - 1][k - 1], rc.Formed.G[i][k],
                     where + "delta" + std::to_string(i) + std::to_string(k));
      ExpectNumber(jc.at("free_terms")[i - 1], rc.Formed.G[i][4],
                   where + "free" + std::to_string(i));
    }
    // The figures below are compared whether or not the case was solved, so an unsolved case must
    // also carry its X, M, N, Q and checks in the JSON.
    EXPECT_EQ(jc.at("solved"), rc.Solved);
    ExpectNumbersFromOne(jc.at("X"), rc.Used.X, where + "X");
    ExpectNumbersFromOne(jc.at("M"), rc.Forces.M, where + "M");
    ExpectNumbersFromOne(jc.at("N"), rc.Forces.N, where + "N");
    ExpectNumbersFromOne(jc.at("Q"), rc.Forces.Q, where + "Q");
    ExpectChecksAsJson(jc.at("checks"), checks[c], where);
  }
}

struct JsonCase {
  const char* Title;
  Boxes Typed;
};

void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.Title; }

// Each case runs the same boxes twice, once through the program and once through RunCalculation,
// and expects the same files, caption and figures from both.
class CliJson : public testing::TestWithParam<JsonCase> {};

// Under a locale with a decimal comma, so that no number follows it.
TEST_P(CliJson, ParsesAndHoldsTheRunsNumbersExactly) {
  // Two folders keep the program's files apart from those of the run in this process, so that
  // their names can be compared below.
  ScratchDirectory work, reference;
  const CliResult r =
      RunCli(Join(OptionsFor(GetParam().Typed), {"--json"}), work.Path, {"LC_ALL=ru_RU.UTF-8"});
  // The form cannot be const: RunCalculation writes its caption and marks into it, and
  // ExpectRunAsJson reads them afterwards.
  FormTexts form = FormFor(GetParam().Typed);
  const RunOutcome outcome = RunCalculation(form, reference.Path);
  EXPECT_EQ(r.Status, outcome.End == RunEnd::ReportWritten ? 0 : 1);
  EXPECT_EQ(ListNames(work.Path), ListNames(reference.Path));
  // parse throws on malformed text, so accept goes first and prints the output that failed.
  ASSERT_TRUE(json::accept(r.Out)) << r.Out;
  const json j = json::parse(r.Out);
  // A run that names no file is shown as null, not as an empty string.
  if (outcome.FileName.empty())
    EXPECT_TRUE(j.at("file").is_null());
  else
    EXPECT_EQ(j.at("file"), outcome.FileName);
  ExpectRunAsJson(j, outcome, form);
}

// Between them the cases cover a written report, a report with unsolved cases, numbers refused
// after the calculation and input refused for a missing box.
INSTANTIATE_TEST_SUITE_P(Cases, CliJson,
                         testing::Values(JsonCase{"Solved", Student(Frame())},
                                         JsonCase{"NoSolution", Student(StiffFrame())},
                                         JsonCase{"Overflowing", Student(Overflowing())},
                                         JsonCase{"MissingData", Student(Without(Frame(), "qw"))}),
                         [](const auto& tested) { return std::string(tested.param.Title); });

static const std::string PetrovTrace = "Ход расчета Петров ПП гр 3ПГ311.txt";

TEST(CliTrace, WritesTheTraceBesideTheReport) {
  ScratchDirectory work, reference;
  std::filesystem::create_directory(work.Path / "reports");
  const CliResult r =
      RunCli(Join(OptionsFor(Student(Frame())), {"--trace", "--dir", "reports"}), work.Path);
  EXPECT_EQ(r.Status, 0) << r.Err;
  // The report's line comes first and the trace's second, although --trace stands before --dir on
  // the command line.
  EXPECT_EQ(SplitLines(r.Out),
            (std::vector<std::string>{Success + PetrovFile, "Сформирован файл " + PetrovTrace}));
  EXPECT_EQ(ListNames(work.Path / "reports"), (std::set<std::string>{PetrovFile, PetrovTrace}));
  // The trace is rendered from the input and solution, which ReportOfRun does not hand back, so
  // the calculation is run here directly.
  FormTexts form = FormFor(Student(Frame()));
  const RunOutcome outcome = RunCalculation(form, reference.Path);
  EXPECT_EQ(ReadBytes(work.Path / "reports" / PathFromUtf8(PetrovTrace)),
            RenderTrace(outcome.Input, outcome.Solution, ""));
  EXPECT_EQ(ReadBytes(work.Path / "reports" / PathFromUtf8(PetrovFile)),
            ReportOfRun(Student(Frame())));
}

// A folder in the trace's place: the report is written, the trace is not, and the exit
// status says a file is missing.
TEST(CliTrace, TraceThatCannotBeWrittenEndsAsAFileNotWritten) {
  ScratchDirectory work;
  // A folder with the trace's exact name makes opening that file fail without depending on access
  // rights, which a privileged user would bypass.
  std::filesystem::create_directory(work.Path / PathFromUtf8(PetrovTrace));
  const CliResult r = RunCli(Join(OptionsFor(Student(Frame())), {"--trace", "--json"}), work.Path);
  EXPECT_EQ(r.Status, 3) << r.Err;
  ASSERT_TRUE(json::accept(r.Out)) << r.Out;
  const json j = json::parse(r.Out);
  // The top-level "written" speaks for the report alone. The trace has its own object with its own
  // flag, so the two can differ as they do here.
  EXPECT_EQ(j.at("written"), true);
  EXPECT_EQ(j.at("trace_file").at("file"), PetrovTrace);
  EXPECT_EQ(j.at("trace_file").at("written"), false);
  const std::string message = j.at("trace_file").at("caption");
  // Only the opening of the message is fixed; the reason after the colon is left open.
  EXPECT_EQ(message.rfind("Файл хода расчета не записан: ", 0), 0u) << message;
  // The second name is the folder made above, not a trace, which the next check confirms by
  // finding it empty.
  EXPECT_EQ(ListNames(work.Path), (std::set<std::string>{PetrovFile, PetrovTrace}));
  EXPECT_TRUE(std::filesystem::is_empty(work.Path / PathFromUtf8(PetrovTrace)));
}

TEST(CliJsonText, StaysValidForANameThatIsNotUtf8) {
  ScratchDirectory work;
  // The byte 0xFF never occurs in valid UTF-8, so copying the name through would make the JSON
  // invalid. The expected file name has the replacement character U+FFFD in its place.
  const CliResult r = RunCli(
      Join(OptionsFor(Join({{"name", "Петров\xff"}, {"group", "3ПГ311"}}, Frame())), {"--json"}),
      work.Path);
  ASSERT_TRUE(json::accept(r.Out)) << r.Out;
  EXPECT_EQ(json::parse(r.Out).at("file"), "Статический расчет рамы Петров\uFFFD гр 3ПГ311.txt");
}

TEST(CliHelp, PrintsUsageWithAnExampleAndTheVersion) {
  ScratchDirectory work;
  const CliResult help = RunCli({"--help"}, work.Path);
  EXPECT_EQ(help.Status, 0);
  EXPECT_NE(help.Out.find("Использование:\n  karkas-cli "), std::string::npos);
  EXPECT_NE(help.Out.find("Пример:\n  karkas-cli --name"), std::string::npos);
  // Walks the form's own table of number boxes, so a box added there without a line in the help
  // fails the test.
  for (const NumberBox& b : NumberBoxes)
    EXPECT_NE(help.Out.find("--" + std::string(b.Symbol) + " ТЕКСТ"), std::string::npos)
        << b.Symbol;
  EXPECT_NE(help.Out.find("  --trace  "), std::string::npos);
  EXPECT_NE(help.Out.find("Записать рядом с отчетом и ход расчета"), std::string::npos);
  // Its last lines say where the teacher's guide is, in each form the program comes in.
  const std::size_t guide = help.Out.rfind("\n\nРуководство преподавателя");
  // The searches below start from this position, and npos would make them fail with misleading
  // messages.
  ASSERT_NE(guide, std::string::npos);
  for (const char* place : {"teacher.html рядом с karkas-cli.exe", "рядом с index.html",
                            "/usr/share/doc/karkas/teacher.html", "docs/teacher.md"})
    EXPECT_NE(help.Out.find(place, guide), std::string::npos) << place;
  const CliResult version = RunCli({"--version"}, work.Path);
  EXPECT_EQ(version.Status, 0);
  // The project's version and the twelve hex digits of the commit, or the word for a build
  // made outside git.
  const std::string number = std::regex_replace(KARKAS_VERSION, std::regex("\\."), "\\.");
  const std::regex expected("karkas-cli " + number + " \\(коммит ([0-9a-f]{12}|неизвестен)\\)\n");
  // regex_match must cover the entire output, so additional text before the name or after the
  // newline fails.
  EXPECT_TRUE(std::regex_match(version.Out, expected)) << version.Out;
  EXPECT_TRUE(ListNames(work.Path).empty());
}

// The "=" form carries its value, the empty one included; the next argument is never taken.
TEST(CliOptionValues, EqualsFormKeepsAnEmptyValue) {
  ScratchDirectory work;
  Boxes frame = Frame();
  // An empty name differs from an omitted one. Omitted, it stops the run with status 1; given as
  // empty, it is accepted, and the file name has two spaces where the name would be.
  std::vector<std::string> args = {"--name=", "--group=G1"};
  for (const std::string& a : OptionsFor(frame)) args.push_back(a);
  const CliResult r = RunCli(args, work.Path);
  const std::string file = "Статический расчет рамы  гр G1.txt";
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, Success + file + "\n");
  EXPECT_EQ(ReadBytes(work.Path / PathFromUtf8(file)),
            ReportOfRun(Join({{"name", ""}, {"group", "G1"}}, frame)));

  ScratchDirectory second;
  // With "--Dmin" and "--json" as separate arguments this would be a usage error with status 2.
  // The equals sign makes the value empty, so the run itself refuses it with status 1 and --json
  // still takes effect.
  args = {"--Dmin=", "--json", "--name=Петров ПП", "--group=3ПГ311"};
  for (const std::string& a : OptionsFor(Without(Frame(), "Dmin"))) args.push_back(a);
  const CliResult j = RunCli(args, second.Path);
  EXPECT_EQ(j.Status, 1);
  ASSERT_TRUE(json::accept(j.Out)) << j.Out;
  // The nested braces make an object: nlohmann reads a list of pairs that begin with strings as
  // keys and values. Equality also means that no other box changed.
  EXPECT_EQ(json::parse(j.Out).at("changed"), json({{"Dmin", "Нет значения"}}));
  EXPECT_TRUE(ListNames(second.Path).empty());
}

// Message leaves out the "karkas-cli: " prefix, which the test adds.
struct UsageCase {
  const char* Title;
  std::vector<std::string> Args;
  std::string Message;  // the first line of standard error
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.Title; }

class CliUsageMessages : public testing::TestWithParam<UsageCase> {};

TEST_P(CliUsageMessages, SayWhatIsWrongInRussian) {
  ScratchDirectory work;
  const CliResult r = RunCli(GetParam().Args, work.Path);
  EXPECT_EQ(r.Status, 2);
  // Only the first line is compared, since the usage text follows it. at throws if standard error
  // was empty.
  EXPECT_EQ(SplitLines(r.Err).at(0), "karkas-cli: " + GetParam().Message);
}

// OtherCase and ValueForgotten also fix the hints: the nearest name that differs only in case, and
// the equals form for an empty value. Twice mixes "--L 18" with "--L=24" to show that both
// spellings count as the same option.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsageMessages,
    testing::Values(
        UsageCase{"Unknown", {"--span", "24"}, "неизвестный параметр --span"},
        UsageCase{"OtherCase",
                  {"--dmax", "1"},
                  "неизвестный параметр --dmax (может быть, --Dmax? в именах параметров строчные "
                  "и прописные буквы различаются)"},
        UsageCase{"ValueLast", {"--T"}, "у параметра --T нет значения"},
        UsageCase{"ValueForgotten",
                  {"--Dmin", "--json"},
                  "у параметра --Dmin нет значения (следом идет --json); пустое значение пишется "
                  "так: --Dmin="},
        UsageCase{"Twice", {"--L", "18", "--L=24"}, "параметр --L указан дважды"},
        UsageCase{"FlagValue", {"--json=1"}, "параметр --json не принимает значения"},
        UsageCase{"Stray", {"24"}, "лишний аргумент \"24\""},
        UsageCase{"BoxWithBatch",
                  {"--batch", "g.csv", "--Hl", "1"},
                  "параметр --Hl не указывается с --batch"},
        UsageCase{"SummaryAlone",
                  {"--summary", "s.csv"},
                  "параметр --summary указывается только с --batch"},
        UsageCase{"DirWithCheck",
                  {"--check", "r.txt", "--dir", "x"},
                  "параметр --dir не указывается с --check"}),
    [](const auto& tested) { return std::string(tested.param.Title); });

// Moments of inertia typed in cm^4 make the links no stiffer than the columns: the report is
// written as ever, standard error and the JSON warn; the example frame gets no warning.
TEST(CliRigidLinks, WarnsOnAFrameInCentimetresOnly) {
  // Each moment is the example's multiplied by a million, 8 becoming 8000000, so their ratios stay
  // the same. What changes is their size beside the links, whose EJ the warning gives as 1000000.
  Boxes centimetres = Frame();
  for (auto& [key, text] : centimetres) {
    if (key == "Il") text = "8000000";
    if (key == "Iu") text = "2000000";
    if (key == "Ig") text = "5000000";
  }
  const std::string advice =
      "Введите моменты инерции в м^4 или в относительных единицах, как в примере: 8, 2, 5.";
  ScratchDirectory work;
  const CliResult warned = RunCli(OptionsFor(Student(centimetres)), work.Path);
  EXPECT_EQ(warned.Status, 0);
  EXPECT_EQ(SplitLines(warned.Out), std::vector<std::string>{Success + PetrovFile});
  // The warning is a single line on standard error; standard output keeps only the usual caption,
  // as the check above shows.
  ASSERT_EQ(SplitLines(warned.Err).size(), 1u) << warned.Err;
  EXPECT_EQ(warned.Err.rfind("Внимание: жесткие вставки и консоли (EJ = 1000000)", 0), 0u);
  EXPECT_NE(warned.Err.find(advice), std::string::npos);
  EXPECT_EQ(ReadBytes(work.Path / PathFromUtf8(PetrovFile)), ReportOfRun(Student(centimetres)));

  // This run and the next reuse the folder that already holds the report, and only their standard
  // error and JSON are examined.
  const CliResult as_json = RunCli(Join(OptionsFor(Student(centimetres)), {"--json"}), work.Path);
  const auto links = nlohmann::json::parse(as_json.Out).at("rigid_links");
  EXPECT_TRUE(links.at("warns"));
  // The same figure of 0.5 percent is used from both sides: the frame that warns must lie above
  // it, and the example below it.
  EXPECT_GT(links.at("largest_difference_percent").get<double>(), 0.5);
  // The JSON text has no line end, so one is added to match what the plain run printed.
  EXPECT_EQ(links.at("warning").get<std::string>() + "\n", warned.Err);

  const CliResult example = RunCli(Join(OptionsFor(Student(Frame())), {"--json"}), work.Path);
  EXPECT_EQ(example.Err, "");
  const auto none = nlohmann::json::parse(example.Out).at("rigid_links");
  EXPECT_FALSE(none.at("warns"));
  EXPECT_TRUE(none.at("warning").is_null());
  EXPECT_LT(none.at("largest_difference_percent").get<double>(), 0.5);
}

// A student's slips are noted on standard error and in the JSON and change nothing else: the
// caption and the report are those of the frame typed without them.
TEST(CliNotes, ListTheSlipsAndLeaveTheRunAsItWas) {
  Boxes slipped = Frame(), clean = Frame();
  // Dmin = 140 is above Dmax = 100, but it is a real number that enters the calculation, so both
  // frames need it for their reports to agree.
  for (Boxes* boxes : {&slipped, &clean})
    for (auto& [key, text] : *boxes)
      if (key == "Dmin") text = "140";
  // The last character is the letter O, not a zero. The text reads as 24, just as "24 м" does in
  // the clean frame, but the letter earns a note where the unit does not.
  for (auto& [key, text] : slipped)
    if (key == "L") text = "24O";
  const std::vector<std::string> notes = {
      "В поле L прочитано 24, остальное («O») отброшено",
      "Минимальная вертикальная крановая нагрузка больше максимальной: Dmin = 140 кН, "
      "Dmax = 100 кН"};
  ScratchDirectory work;
  const CliResult r = RunCli(OptionsFor(Student(slipped)), work.Path);
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out, Success + PetrovFile + "\n");
  // The order counts too: the note on the unread letter comes before the one on the crane loads.
  EXPECT_EQ(SplitLines(r.Err), notes);
  EXPECT_EQ(ReadBytes(work.Path / PathFromUtf8(PetrovFile)), ReportOfRun(Student(clean)));

  const CliResult as_json = RunCli(Join(OptionsFor(Student(slipped)), {"--json"}), work.Path);
  EXPECT_EQ(nlohmann::json::parse(as_json.Out).at("notes"), notes);
  // The notes still go to standard error with --json, in addition to the array in the JSON.
  EXPECT_EQ(as_json.Err, r.Err);
  const CliResult example = RunCli(Join(OptionsFor(Student(Frame())), {"--json"}), work.Path);
  // With nothing to note, the key holds an empty array, not null.
  EXPECT_EQ(nlohmann::json::parse(example.Out).at("notes"), nlohmann::json::array());
}
