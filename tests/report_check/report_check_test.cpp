#include "ui/report_check/report_check.h"

#include <gtest/gtest.h>

#include "loads/load_state.h"
#include "report/windows_1251.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "ui/run/run.h"

static std::string InWindows1251(const std::string& utf8) {
  std::string bytes;
  AppendWindows1251(bytes, utf8);
  return bytes;
}

// The report a press writes for these texts, made in memory.
static std::string ReportOf(FormTexts form) {
  ReportFile report;
  EXPECT_EQ(RunCalculationInMemory(form, report).End, RunEnd::ReportWritten) << form.Label25;
  return report.Bytes;
}

static FormTexts With(FormTexts form, int box, const std::string& text) {
  form.Text[box] = text;
  return form;
}

struct FrameCase {
  const char* Title;
  FormTexts Form;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.Title; }

class ReportCheckOfItsOwnReports : public testing::TestWithParam<FrameCase> {};

TEST_P(ReportCheckOfItsOwnReports, Matches) {
  const ReportComparison c = CheckReport(ReportOf(GetParam().Form));
  EXPECT_EQ(c.Verdict, ReportVerdict::Matches) << c.Reason << " " << c.Line << ":" << c.Column;
}

// Stiff members and a narrow step: no case has a solution, every block has its extra line.
static FormTexts Stiff() {
  FormTexts form = ExampleFrameTexts();
  for (int box : {4, 7, 10}) form.Text[box] = "1e12";
  form.Text[5] = "0.999";
  return form;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ReportCheckOfItsOwnReports,
    testing::Values(
        FrameCase{"Example", ExampleFrameTexts()},
        // Digits beyond the point, negatives, a unit after the number, a tiny and a long value.
        FrameCase{"TypedForms",
                  With(With(With(With(ExampleFrameTexts(), 17, "-10.25 кН"), 9, "23.7"), 5, ".47"),
                       7, "7.123456789012345")},
        FrameCase{"ExponentInTheEcho", With(ExampleFrameTexts(), 10, "1e15")},
        FrameCase{"NoSolution", Stiff()},
        // The joint of name and group inside the name, an empty group and an empty name.
        FrameCase{"GroupWordInTheName", With(ExampleFrameTexts(), 1, "Петров группа А")},
        FrameCase{"EmptyNameAndGroup", With(With(ExampleFrameTexts(), 1, ""), 2, "")},
        // A character Windows-1251 cannot hold is a "?" in the report, and so in the check.
        FrameCase{"NameOutsideTheCodePage", With(ExampleFrameTexts(), 1, "Петров 李")}),
    [](const auto& tested) { return std::string(tested.param.Title); });

// Every byte outside the student line, changed, is caught: where the report's own values are
// (result rows, picture, banner) exactly at its line and column; in the echo and the load
// lines, which the check reads its inputs from, the repeated run differs further on or the
// file is no longer a report. A changed name is another student's valid report, and is not
// a change the check can see.
TEST(ReportCheckFindsAChangedByte, AnywhereOutsideTheStudentLine) {
  const std::string report = ReportOf(ExampleFrameTexts());
  const std::vector<std::string> lines = SplitCrLfLines(report);
  std::size_t lineStart = 0;
  for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
    bool readFrom = line == 12 || line == 13 || line == 14;
    for (LoadCase c : LoadCasesInRunOrder)
      readFrom = readFrom || lines[line].starts_with(InWindows1251(
                                 std::get<std::string>(BuildLoadLine(c, ExampleFrame()).front())));
    for (std::size_t at = lineStart; at < lineStart + lines[line].size() + 2; ++at) {
      if (line == 9) continue;
      std::string changed = report;
      const char c = changed[at];
      changed[at] = c >= '0' && c <= '8' ? char(c + 1) : c == ' ' ? 'x' : '7';
      const ReportComparison r = CheckReport(changed);
      ASSERT_NE(r.Verdict, ReportVerdict::Matches) << "line " << line + 1 << " byte " << at;
      // A changed line end joins two lines, which moves the lines the inputs are read from.
      if (readFrom || at >= lineStart + lines[line].size()) continue;
      ASSERT_EQ(r.Verdict, ReportVerdict::Differs) << "line " << line + 1 << ": " << r.Reason;
      ASSERT_EQ(r.Line, line + 1);
      ASSERT_EQ(r.Column, at - lineStart + 1);
    }
    lineStart += lines[line].size() + 2;
  }
}

TEST(ReportCheckFindsAChangedByte, ReportsBothLinesInUtf8) {
  const std::string report = ReportOf(ExampleFrameTexts());
  std::string changed = report;
  const std::size_t m = changed.find("\r\nM ") + 2;  // the first M row, line 20
  const std::size_t digit = changed.find('.', m) - 1;
  changed[digit] = changed[digit] == '9' ? '0' : char(changed[digit] + 1);
  const ReportComparison r = CheckReport(changed);
  ASSERT_EQ(r.Verdict, ReportVerdict::Differs);
  EXPECT_EQ(r.Line, 20u);
  EXPECT_EQ(r.Column, digit - m + 1);
  EXPECT_EQ(r.ExpectedLine, SplitCrLfLines(DecodeWindows1251(report))[19]);
  EXPECT_EQ(r.FileLine, SplitCrLfLines(DecodeWindows1251(changed))[19]);
}

TEST(ReportCheckFindsAChangedByte, LinesRemovedOrAdded) {
  const std::string report = ReportOf(ExampleFrameTexts());
  std::vector<std::string> lines = SplitCrLfLines(report);
  const auto join = [](const std::vector<std::string>& ls) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < ls.size(); ++i) bytes += ls[i] + "\r\n";
    return bytes;
  };
  std::vector<std::string> fewer = lines;
  fewer.erase(fewer.begin() + 21);  // the Q row of the first case
  const ReportComparison removed = CheckReport(join(fewer));
  ASSERT_EQ(removed.Verdict, ReportVerdict::Differs);
  EXPECT_EQ(removed.Line, 22u);
  EXPECT_EQ(removed.Column, 1u);

  const ReportComparison longer = CheckReport(report + "\r\n");
  ASSERT_EQ(longer.Verdict, ReportVerdict::Differs);
  EXPECT_EQ(longer.Line, lines.size());
  EXPECT_FALSE(longer.HasExpectedLine);
}

// A file that is the report but for its line ends says what became of them, and a file that
// also differs says so before its first difference, found as if the line ends were kept.
struct LineEndsCase {
  const char* Title;
  std::string Bytes;
  ReportVerdict Verdict;
  std::string LineEnds;
};

void PrintTo(const LineEndsCase& c, std::ostream* os) { *os << c.Title; }

class ReportCheckLineEnds : public testing::TestWithParam<LineEndsCase> {};

TEST_P(ReportCheckLineEnds, SaysWhatBecameOfThem) {
  const ReportComparison r = CheckReport(GetParam().Bytes);
  EXPECT_EQ(r.Verdict, GetParam().Verdict) << r.Reason;
  EXPECT_EQ(r.LineEnds, GetParam().LineEnds);
}

static std::string AllReplaced(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

static const std::string Example = ReportOf(ExampleFrameTexts());
static const std::string ExampleInLf = AllReplaced(Example, "\r\n", "\n");

static std::string WithFirstMomentChanged(std::string report) {
  const std::size_t digit = report.find('.', report.find("\nM ")) - 1;
  report[digit] = report[digit] == '9' ? '0' : char(report[digit] + 1);
  return report;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReportCheckLineEnds,
    testing::Values(
        LineEndsCase{"Kept", Example, ReportVerdict::Matches, ""},
        LineEndsCase{"ConvertedToLf", ExampleInLf, ReportVerdict::LineEndsChanged,
                     "концы строк изменены: строки кончаются LF, а не CR LF"},
        LineEndsCase{"LastCrLfMissing", Example.substr(0, Example.size() - 2),
                     ReportVerdict::LineEndsChanged,
                     "концы строк изменены: в конце файла нет последнего CR LF"},
        LineEndsCase{"InLfWithTheEndTrimmed",
                     ExampleInLf.substr(0, ExampleInLf.find_last_not_of('\n') + 1),
                     ReportVerdict::LineEndsChanged,
                     "концы строк изменены: строки кончаются LF, а не CR LF, в конце файла нет "
                     "последних 3 CR LF"},
        LineEndsCase{"OneLineInLf", std::string(Example).replace(Example.find("\r\n"), 2, "\n"),
                     ReportVerdict::LineEndsChanged,
                     "концы строк изменены: часть строк кончается LF, а не CR LF"},
        LineEndsCase{"InLfAndChanged", WithFirstMomentChanged(ExampleInLf), ReportVerdict::Differs,
                     "концы строк изменены: строки кончаются LF, а не CR LF"}),
    [](const auto& tested) { return std::string(tested.param.Title); });

TEST(ReportCheckLineEnds, FindsTheDifferenceAsIfTheyWereKept) {
  const ReportComparison r = CheckReport(WithFirstMomentChanged(ExampleInLf));
  const ReportComparison kept = CheckReport(WithFirstMomentChanged(Example));
  ASSERT_EQ(kept.Verdict, ReportVerdict::Differs);
  EXPECT_EQ(r.Line, kept.Line);
  EXPECT_EQ(r.Column, kept.Column);
  EXPECT_EQ(r.FileLine, kept.FileLine);
  EXPECT_EQ(r.ExpectedLine, kept.ExpectedLine);
}

struct NotReportCase {
  const char* Title;
  std::string Bytes;
  std::string Reason;
};

void PrintTo(const NotReportCase& c, std::ostream* os) { *os << c.Title; }

class ReportCheckRefuses : public testing::TestWithParam<NotReportCase> {};

TEST_P(ReportCheckRefuses, WhatIsNotAReportAndSaysWhy) {
  const ReportComparison r = CheckReport(GetParam().Bytes);
  EXPECT_EQ(r.Verdict, ReportVerdict::NotAReport);
  EXPECT_EQ(r.Reason, GetParam().Reason);
}

static std::string Replaced(std::string s, const std::string& from, const std::string& to) {
  return s.replace(s.find(from), from.size(), to);
}

static const std::string Report = ReportOf(ExampleFrameTexts());
static const std::string NotWrittenFor =
    "программа не записала бы отчет с такими данными: Файл отчета не записан: фамилия или "
    "группа содержит знак, недопустимый в имени файла (< > : \" / \\ | ? *, управляющий или "
    "невидимый символ).";
static const std::string StudentLine =
    "строка 10 не начинается словами \"Исходные данные для расчета подготовил студент \"";

INSTANTIATE_TEST_SUITE_P(
    Files, ReportCheckRefuses,
    testing::Values(
        NotReportCase{"Empty", "", "файл пуст"},
        NotReportCase{"Binary",
                      std::string("\x7F"
                                  "ELF\x02\x01\x01\0\0",
                                  9),
                      "в файле нулевые байты: это не текстовый файл"},
        NotReportCase{"InUtf8", DecodeWindows1251(Report),
                      "файл в кодировке UTF-8, а программа пишет отчет в Windows-1251: его "
                      "пересохранили в другой кодировке"},
        // UTF-8 without one line the program writes is no report re-saved.
        NotReportCase{"GroupFile", "name,group,Hl\nПетров,3ПГ311,10\n",
                      "файл в кодировке UTF-8, и в нем нет ни одной строки отчета"},
        // A file too short for the report's head says so rather than name a line it lacks; a
        // longer one names its own line that is not the report's.
        NotReportCase{"OneLine", "hello\r\n",
                      "файл слишком короткий для отчета: строк в нем 1, а заголовок отчета "
                      "занимает 18"},
        NotReportCase{"TwoLines", "hello\r\nworld\r\n",
                      "файл слишком короткий для отчета: строк в нем 2, а заголовок отчета "
                      "занимает 18"},
        NotReportCase{"PlainText",
                      std::string(12, 'x') + "\r\n" +
                          [] {
                            std::string lines;
                            for (int i = 0; i < 11; ++i) lines += "hello\r\n";
                            return lines;
                          }(),
                      StudentLine},
        NotReportCase{"NoGroup", Replaced(Report, InWindows1251(" группа "), " "),
                      "строка 10 не называет группу студента (\" группа \")"},
        NotReportCase{"EchoValueMissing", Replaced(Report, " 24 \r\n", "\r\n"),
                      "строка 13 (исходные данные) должна содержать чисел: 3, а в ней 2"},
        NotReportCase{"LoadLineMissing",
                      Replaced(Report, InWindows1251("Снеговая нагрузка"), "Snow"),
                      "нет строки нагрузки \"Снеговая нагрузка (qснег =...\""},
        NotReportCase{"LoadValueUnreadable", Replaced(Report, InWindows1251("(T= 10 "), "(T= ten "),
                      "в строке нагрузки \"Горизонтальная крановая нагрузка (T=...\" не читается "
                      "значение T"},
        // Printed rounded to 15 digits, a value at the edge of the doubles lands beyond it.
        NotReportCase{"EchoValueBeyondTheDoubles",
                      ReportOf(With(ExampleFrameTexts(), 10, "1.7976931348623157e308")),
                      "значение Ig напечатано как 1.79769313486232E+308 и не читается обратно: "
                      "это число вне диапазона чисел double"},
        NotReportCase{"LoadValueBeyondTheDoubles", Replaced(Report, "(T= 10 ", "(T= 1.8E+308 "),
                      "значение T напечатано как 1.8E+308 и не читается обратно: это число вне "
                      "диапазона чисел double"},
        // Names a press refuses before it computes: no report of the program holds them.
        NotReportCase{"SlashInTheName", ReportOf(With(ExampleFrameTexts(), 1, "Петров/ПП")),
                      NotWrittenFor},
        NotReportCase{"TabInTheGroup", ReportOf(With(ExampleFrameTexts(), 2, "3ПГ\t311")),
                      NotWrittenFor},
        NotReportCase{"EscapeInTheName",
                      ReportOf(With(ExampleFrameTexts(), 1, "Петров\x1b]0;x\x07")), NotWrittenFor},
        // A zero in the echo: the program never writes a report with one.
        NotReportCase{"ZeroValue", Replaced(Report, " 24 \r\n", " 0 \r\n"),
                      "программа не записала бы отчет с такими данными: Расчет не выполнен, не "
                      "все данные введены. Внимательно посмотрите заполяемые поля."}),
    [](const auto& tested) { return std::string(tested.param.Title); });
