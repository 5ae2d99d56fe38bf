#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_head.h"
#include "tests/report/iconv_1251.h"
#include "tests/report/sample_report.h"
#include "tests/support/file_bytes.h"

class UnsolvedCase : public testing::TestWithParam<int> {};

// The "нет решения" line stands between the case's load line and its rows; nothing else in
// the report changes.
TEST_P(UnsolvedCase, AddsOneLineToItsBlock) {
  const int c = GetParam();
  std::vector<std::string> lines = SplitCrLfLines(WriteSampleReport(c).Bytes);
  const std::vector<std::string> solved = SplitCrLfLines(WriteSampleReport().Bytes);
  ASSERT_EQ(lines.size(), solved.size() + 1);

  const std::size_t loadLine = 18 + 5 * c;  // 0-based index of the case's first line
  EXPECT_EQ(lines[loadLine], solved[loadLine]);
  EXPECT_EQ(lines[loadLine + 1], *Utf8To1251("нет решения"));
  EXPECT_EQ(lines[loadLine + 2].substr(0, 2), "M ");
  EXPECT_EQ(lines[loadLine + 5], "");  // the block's blank line is its sixth
  lines.erase(lines.begin() + loadLine + 1);
  EXPECT_EQ(lines, solved);
}

INSTANTIATE_TEST_SUITE_P(EachCase, UnsolvedCase, testing::Range(0, 5));

struct StudentCase {
  const char* name;
  std::string student;
  std::string group;
  std::string line;  // UTF-8
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StudentCase& c, std::ostream* os) { *os << c.name; }

class StudentLine : public testing::TestWithParam<StudentCase> {};

// Line 10 joins the name and the group as typed; a character outside the code page shows "?".
TEST_P(StudentLine, JoinsNameAndGroupAsTyped) {
  const StudentCase& c = GetParam();
  ReportFile f;
  WriteReportHead(f, c.student, c.group, InputEcho{12, 4.5, 24, 1, 0.5, 4.8, 1, 3.6});
  EXPECT_EQ(SplitCrLfLines(f.Bytes).at(9), *Utf8To1251(c.line));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StudentLine,
    testing::Values(
        StudentCase{"Typical", "Петров П.П.", "СП-21",
                    "Исходные данные для расчета подготовил студент Петров П.П. группа СП-21"},
        StudentCase{"EmptyName", "", "СП-21",
                    "Исходные данные для расчета подготовил студент  группа СП-21"},
        StudentCase{"EmptyGroup", "Петров", "",
                    "Исходные данные для расчета подготовил студент Петров группа "},
        StudentCase{"SpacesKept", " Петров ", "a  b",
                    "Исходные данные для расчета подготовил студент  Петров  группа a  b"},
        StudentCase{"OutsideCodePage", "Zoë 王", "Ǆ1",
                    "Исходные данные для расчета подготовил студент Zo? ? группа ?1"}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct EchoCase {
  const char* name;
  double Il;
  int upperColumn;  // where the upper-column value begins
  int girderColumn;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.name; }

class InputEchoZones : public testing::TestWithParam<EchoCase> {};

// A print form of 14 characters or more ends in or past the last column of its zone and moves
// the later values of its line one zone to the right; nothing is cut.
TEST_P(InputEchoZones, PlacesValuesByZone) {
  const EchoCase& c = GetParam();
  ReportFile f;
  WriteReportHead(f, "И", "Г", InputEcho{12, 4.5, 24, 1, 0.5, c.Il, 2.75, 3.625});
  const std::string line = SplitCrLfLines(f.Bytes).at(14);  // one byte per column
  EXPECT_EQ(line.find(" 2.75 "), static_cast<std::size_t>(c.upperColumn - 1));
  EXPECT_EQ(line.find(" 3.625 "), static_cast<std::size_t>(c.girderColumn - 1));
  EXPECT_EQ(line.size(), static_cast<std::size_t>(c.girderColumn - 1 + 7));
}

INSTANTIATE_TEST_SUITE_P(Cases, InputEchoZones,
                         testing::Values(EchoCase{"Short", 4.8, 57, 85},
                                         EchoCase{"ThirteenCharacters", 123456.8901, 57, 85},
                                         EchoCase{"FourteenCharacters", 1234567.8901, 71, 99},
                                         EchoCase{"ExponentForm", -1.23456789012346e+200, 71, 99},
                                         EchoCase{"ThirtyThreeCharacters", 0.123456789012345e-15,
                                                  85, 113}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A cell wider than 12 characters shifts the rest of its row one column to the right.
TEST(ResultRows, WideCellShiftsTheRestOfTheRow) {
  ReportFile f;
  const SectionValues m{0, 1, 2, 10, 4, 5, 6, 7, 8};
  const SectionValues zero{};
  WriteResultRows(f, m, zero, zero);
  const std::vector<std::string> lines = SplitCrLfLines(f.Bytes);
  ASSERT_EQ(lines.size(), 5u);  // three rows and a blank line, each ended by CR LF
  EXPECT_EQ(lines[3], "");
  const std::string& row = lines[0];
  ASSERT_EQ(row.size(), 99u);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(row[12 * k - 3 + (k >= 3)], '.') << "cell " << k;
  std::string zeros;
  for (int k = 1; k <= 8; ++k) zeros += "      0.000 ";
  EXPECT_EQ(lines[1], "N " + zeros);
  EXPECT_EQ(lines[2], "Q " + zeros);
}
