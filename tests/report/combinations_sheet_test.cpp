// The layout of the combinations file: where the values stand under their headings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/combinations_sheet.h"
#include "tests/report/iconv_1251.h"
#include "tests/support/file_bytes.h"

namespace {

// Columns (from 1) of every decimal point of the line from column `from` on.
std::vector<int> PointColumns(const std::string& line, int from) {
  // `from` counts from 1 and must not be 0: the unsigned start index would wrap to a huge number
  // and no column would be scanned.
  std::vector<int> columns;
  for (std::size_t i = from - 1; i < line.size(); ++i)
    if (line[i] == '.') columns.push_back(static_cast<int>(i) + 1);
  return columns;
}

// Columns of the header letters M, N, Q.
std::vector<int> LetterColumns(const std::string& line) {
  std::vector<int> columns;
  // Windows-1251 puts Cyrillic letters at bytes above 0x7F, so a Cyrillic М or Н in a header is
  // not taken for these Latin letters.
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == 'M' || line[i] == 'N' || line[i] == 'Q') columns.push_back(static_cast<int>(i) + 1);
  return columns;
}

// Finds the first line that begins with the text, converted first because the sheet's lines are in
// Windows-1251. A miss records a failure and gives lines.size(), an index that must not be used to
// read a line.
std::size_t FindLine(const std::vector<std::string>& lines, const std::string& utf8Start) {
  const std::string start = Utf8To1251(utf8Start).value();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(start, 0) == 0) return i;
  ADD_FAILURE() << utf8Start;
  return lines.size();
}

// The narrow load comes first, so it is the line right under the header. The block rows of
// sections 2 and 4 carry a Q (4 and 9) that must not show up in the output.
CombinationsSheet SmallSheet() {
  CombinationsSheet sheet;
  LoadForcesRow wide{.Load = "5-", .Factor = 0.9};
  LoadForcesRow narrow{.Load = "1", .Factor = 1};
  for (int s = 1; s <= 4; ++s) {
    wide.M[s] = -1234.5678 * s;  // four integer digits and a sign
    wide.N[s] = 0.25;
    narrow.M[s] = 5;
    narrow.N[s] = -99.5;
  }
  wide.Q1 = -7;
  narrow.Q1 = 123.25;
  sheet.Loads = {narrow, wide};
  sheet.Blocks[0] = {.Factor = 1,
                     .Rows = {{1, "+Mmax", "1, 7", 60, -95, -15}, {1, "Qmax", "1, 2, 4, 5+, 7", 1, 2, -3},
                              {2, "Nmin", "1", -10.5, -100.5, 4}}};
  sheet.Blocks[1] = {.Factor = 0.9, .Rows = {{4, "-Mmax", "1, 2, 4, 5-, 8", -68.7, -72.5, 9}}};
  return sheet;
}

TEST(CombinationsSheet, ValuesStandUnderTheirLettersAndQOnlyAtTheBase) {
  ReportFile f;
  WriteCombinationsSheet(f, SmallSheet());
  const std::vector<std::string> lines = SplitCrLfLines(f.Bytes);
  EXPECT_EQ(lines.back(), "") << "the file ends with a line end";

  const std::size_t loadHeader = FindLine(lines, "Нагр. psi");
  ASSERT_LT(loadHeader + 2, lines.size());
  // Section 1 has M, N and Q, sections 2 to 4 only M and N: 3 + 3 * 2 = 9 letters.
  const std::vector<int> letters = LetterColumns(lines[loadHeader]);
  EXPECT_EQ(letters.size(), 9u);
  EXPECT_EQ(lines[loadHeader + 1], Utf8To1251("  1   1.0       5.000     -99.500     123.250       5.000     "
                                              "-99.500       5.000     -99.500       5.000     -99.500 ").value());
  // The load and its factor fill columns 1 to 10, with the factor's own point in column 8, so the
  // scan starts at 11. The first value fills columns 11 to 22 and has its point in column 18,
  // under the first M.
  EXPECT_EQ(PointColumns(lines[loadHeader + 1], 11), letters);
  EXPECT_EQ(PointColumns(lines[loadHeader + 2], 11), letters);
  EXPECT_EQ(lines[loadHeader + 2].substr(0, 10), "  5-  0.9 ");

  const std::size_t first = FindLine(lines, "Сочетания с psi = 1.0: ");
  const std::size_t second = FindLine(lines, "Сочетания с psi = 0.9: ");
  ASSERT_LT(first + 5, lines.size());
  const std::vector<int> blockLetters = LetterColumns(lines[first + 1]);
  ASSERT_EQ(blockLetters.size(), 3u);
  // Rows of one section stand together, and an empty line closes the section. The row of section 2
  // ends after N.
  const std::vector<std::string> expected = {
      "   1     +Mmax    1, 7                 60.000     -95.000     -15.000 ",
      "   1     Qmax     1, 2, 4, 5+, 7        1.000       2.000      -3.000 ",
      "",
      "   2     Nmin     1" + std::string(15, ' ') + "    -10.500 " + "   -100.500 ",
      "",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[first + 2 + i], expected[i]);
  EXPECT_EQ(PointColumns(lines[first + 2], 19), blockLetters);
  // One title, one header and these five lines: the next title stands at first + 7, with no
  // further gap.
  EXPECT_EQ(second, first + 2 + expected.size());
  EXPECT_EQ(lines[second + 2], "   4     -Mmax    1, 2, 4, 5-, 8  " + std::string("    -68.700 ") +
                                   "    -72.500 ");
  EXPECT_EQ(lines[second + 3], "");
  EXPECT_EQ(lines[second + 4], Utf8To1251("Примечания").value());
}

// An empty name and group leave their surrounding spaces in place: two after «студент», one after
// «группа». Comparing all the bytes also pins the CR LF line ends.
TEST(CombinationsSheet, TheHeadAndTheLineThatStandsForAMissingTable) {
  ReportFile f;
  WriteCombinationsHead(f, "", "");
  WriteNoCombinations(f, "нет таблицы");
  const std::string expected =
      Utf8To1251("ТАБЛИЦА РАСЧЕТНЫХ УСИЛИЙ И ИХ СОЧЕТАНИЙ В СЕЧЕНИЯХ ЛЕВОЙ КОЛОННЫ\r\n\r\n"
                 "Исходные данные для расчета подготовил студент  группа \r\n\r\nнет таблицы\r\n")
          .value();
  EXPECT_EQ(f.Bytes, expected);
}

}  // namespace
