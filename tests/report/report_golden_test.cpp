/*
 * Holds the whole sample report to a fixed layout. The expected lines are built in UTF-8, joined
 * with CR LF, converted to Windows-1251 and compared with the bytes WriteSampleReport produces.
 * The other tests read the same bytes split into lines and check line ends, look-alike letters and
 * column positions, so that a failure points at the rule that broke. Windows-1251 has one byte per
 * character, which lets a byte index serve as a column.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/report/iconv_1251.h"
#include "tests/report/sample_report.h"
#include "tests/support/file_bytes.h"

static std::string Spaces(int n) { return std::string(n, ' '); }

// The sample report as the layout rules describe it, line by line, in UTF-8.
static std::vector<std::string> ExpectedSampleLines() {
  const std::string stars(97, '*');
  // Stands five times in the picture, wherever a row of the columns carries no section number or
  // load name.
  const std::string column =
      "                 -->    **                                       **    -->";
  // Three blanks, then twelve characters per section with the digit seventh, which puts digit 1 at
  // index 3 + 6 = 9 and digit 8 at index 93. The row is 3 + 8 * 12 = 99 characters long.
  std::string sectionRow = "   ";
  for (char k = '1'; k <= '8'; ++k) sectionRow += Spaces(6) + k + Spaces(5);
  return {
      stars,
      "*                           ПРОГРАММА СТАТИЧЕСКОГО РАСЧЕТА КАРКАСА                              *",
      "*                       ОДНОЭТАЖНОГО ОДНОПРОЛЕТНОГО ПРОМЫШЛЕННОГО ЗДАНИЯ                        *",
      "*" + Spaces(23) + "РАЗРАБОТАНО НА КАФЕДРЕ МЕТАЛЛИЧЕСКИХ КОНСТРУКЦИЙ" + Spaces(24) + "*",
      "*" + Spaces(34) + "ИНЖЕНЕРНО-СТРОИТЕЛЬНАЯ ШКОЛА" + Spaces(33) + "*",
      "*" + Spaces(95) + "*",
      "*" + Spaces(56) + "РАЗРАБОТКА: ГРУППА АВТОРОВ" + Spaces(13) + "*",
      stars,
      "",
      "Исходные данные для расчета подготовил студент Иванов И.И. группа ПГС-41",
      "",
      "                    Нижняя часть колонны      Верхняя часть колонны               Ригель",
      "Высота (пролет) [м]" + Spaces(9) + " 12 " + Spaces(24) + " 4.5 " + Spaces(23) + " 24 ",
      "Ширина [м]         " + Spaces(9) + " 1 " + Spaces(25) + " .5 ",
      "Момент инерции     " + Spaces(9) + " 4.8 " + Spaces(23) + " 1 " + Spaces(25) + " 3.6 ",
      "",
      Spaces(37) + "Номера сечений рамы",
      sectionRow,
      "Нагрузка от собственного веса шатра (qс.в.= 3.5 кН/м)",
      "M     -33.337      52.750     123.250      -5.000       0.000       7.062    -812.400    1500.125 ",
      "N     -45.500     -45.500     -12.250     -12.250     -12.250     -12.250     -45.500     -45.500 ",
      "Q       3.200       3.200      -0.000       1.100      -1.100       0.000      -3.200      -3.200 ",
      "",
      "Снеговая нагрузка (qснег = 1.8 кН/м)",
      "M     -17.140      27.125      64.500      -2.600       0.188       3.700    -420.300     777.700 ",
      "N     -23.400     -23.400      -6.300      -6.300      -6.300      -6.300     -23.400     -23.400 ",
      "Q       1.640       1.640       0.000       0.550      -0.550       0.000      -1.640      -1.640 ",
      "",
      "Ветровая нагрузка (Fветр.= 10 кН,  qветр.= 2.5 кН/м)",
      "M     251.600    -131.900     -88.450     150.200    -140.800      70.350     101.100    -239.700 ",
      "N      12.200      12.200       8.500       8.500      -8.500      -8.500     -12.200     -12.200 ",
      "Q     -41.750     -30.500     -18.250     -10.900     -10.900      -9.400     -21.100     -33.700 ",
      "",
      "Вертикальная крановая нагрузка (Dmax = 1250 кН, Dmin= 340.5 кН)",
      "M   -1234.568    2345.678    -987.654     456.789    -456.789     987.654   -2345.678    1234.568 ",
      "N   -1250.000   -1250.000       0.000       0.000       0.000       0.000    -340.500    -340.500 ",
      "Q     -92.400     -92.400      13.800      13.800      13.800      13.800      92.400      92.400 ",
      "",
      "Горизонтальная крановая нагрузка (T= 42.25 кН)",
      "M     310.000    -215.500      99.999     -99.999       9.999      -9.999     215.500    -310.000 ",
      "N      -0.900      -0.900       0.250       0.250      -0.250      -0.250       0.900       0.900 ",
      "Q      21.125      21.125     -42.250      20.000     -20.000      42.250     -21.125     -21.125 ",
      "",
      "",
      "                  qснег |||||||||||||||||||||||||||||||||||||||||||",
      "",
      "                  qс.в. |||||||||||||||||||||||||||||||||||||||||||",
      "",
      "    0.8*Fветр. ---->    *******************************************    ----> 0.6*Fветр.",
      "                 -->  4-*                                         *-5  -->",
      "                 -->    *  Dmax                           Dmin    *    -->",
      "                 -->    *   |                                |    *    -->",
      "                 -->    *  \\|/                              \\|/   *    -->",
      "                 -->  3-*                                         *-6  -->",
      "                 -->  2-** <---- T                               **-7  -->",
      column,
      "      0.8*qветр. -->    **                                       **    --> 0.6*qветр.",
      column,
      column,
      column,
      column,
      "                 -->  1-**                                       **-8  -->",
      "",
      "                        Схема сечений и приложения нагрузок к раме",
      "",
      "Принятые правила знаков  и единицы измерений внутренних усилий -",
      "М+  растянутые волокна элемента расположены внутри контура рамы (в кН*м),",
      "N+  растягивает элемент (в кН),",
      "Q+  вращает отсеченную часть элемента по часовой стрелке (в кН).",
      "",
      "",
  };
}

// GoogleTest builds a new fixture for every test, so each one writes and splits its own report.
class SampleReport : public testing::Test {
 protected:
  // Must be declared before lines, because members are initialized in declaration order and lines
  // is split from these bytes. The default argument leaves every case solved; an unsolved one
  // would add a line and shift all later line numbers.
  const std::string bytes = WriteSampleReport().Bytes;
  const std::vector<std::string> lines = SplitCrLfLines(bytes);
  // 1-based, as the layout numbers the lines.
  const std::string& Line(int n) const { return lines.at(n - 1); }
};

TEST_F(SampleReport, MatchesTheLayoutByteForByte) {
  const std::vector<std::string> expected = ExpectedSampleLines();
  // Catches a line lost or added in the table itself before the long byte comparison, whose output
  // would be harder to read.
  ASSERT_EQ(expected.size(), 71u);
  std::string utf8;
  // The last line gets its CR LF as well, so the report must end with one.
  for (const std::string& line : expected) utf8 += line + "\r\n";
  const auto expectedBytes = Utf8To1251(utf8);
  // The conversion returns an optional, which has to hold a value before it is dereferenced below.
  ASSERT_TRUE(expectedBytes.has_value());
  EXPECT_EQ(bytes, *expectedBytes);
}

TEST_F(SampleReport, HasSeventyOneLinesEachEndedByCrLf) {
  // One more than the 71 lines, because splitting also yields the empty piece after the final CR
  // LF.
  ASSERT_EQ(lines.size(), 72u);
  EXPECT_EQ(lines.back(), "");  // nothing after the last CR LF
  for (const std::string& line : lines) {
    // The split removes CR LF pairs, so a CR or LF still found in a line stood there alone.
    EXPECT_EQ(line.find('\r'), std::string::npos);
    EXPECT_EQ(line.find('\n'), std::string::npos);
  }
  EXPECT_EQ(Line(70), "");
  EXPECT_EQ(Line(71), "");
}

// Look-alike letters: Cyrillic Em (0xCC) opens the moment line, Latin N and Q the next two;
// the load symbols begin with a Latin letter followed by Cyrillic ones.
TEST_F(SampleReport, KeepsLatinAndCyrillicLettersApart) {
  // Hex escapes show which letter is meant, where the look-alikes in the expected text can't be
  // told apart by eye. A Latin M would be 0x4D.
  EXPECT_EQ(Line(67).substr(0, 2), "\xCC+");
  EXPECT_EQ(Line(68).substr(0, 2), "N+");
  EXPECT_EQ(Line(69).substr(0, 2), "Q+");
  EXPECT_NE(Line(19).find("(q\xF1.\xE2.="), std::string::npos);
  // The load names in the picture start after 18 blanks, so index 18 is their first letter.
  EXPECT_EQ(Line(47).substr(18, 5), "q\xF1.\xE2.");
  EXPECT_EQ(Line(45).substr(18, 5), "q\xF1\xED\xE5\xE3");
  EXPECT_NE(Line(29).find("(F\xE2\xE5\xF2\xF0.="), std::string::npos);
  EXPECT_NE(Line(34).find("(Dmax ="), std::string::npos);
  for (int block = 0; block < 5; ++block) {
    const int m = 20 + 5 * block;
    EXPECT_EQ(Line(m).substr(0, 2) + Line(m + 1).substr(0, 2) + Line(m + 2).substr(0, 2), "M N Q ");
  }
}

// Section k stands in column 12k - 2, and so does the decimal point of its result cells.
TEST_F(SampleReport, PutsResultPointsUnderSectionNumbers) {
  const std::string& numbers = Line(18);
  // Stops the test before the loop indexes the line; the largest index used is 12 * 8 - 3 = 93.
  ASSERT_EQ(numbers.size(), 99u);
  // The index is one less than the column: section 1 is at index 9, column 10.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(numbers[12 * k - 3], '0' + k) << "section " << k;
  for (int block = 0; block < 5; ++block) {
    for (int row = 0; row < 3; ++row) {
      const std::string& line = Line(20 + 5 * block + row);
      // Two characters for the row letter and its blank, then eight cells of twelve, 2 + 96 = 98.
      // The point is the eighth character of its cell, so in cell 1 it stands at index 2 + 7 = 9,
      // right under the section number. A wider cell would push the later points out of line.
      ASSERT_EQ(line.size(), 98u) << "line " << 20 + 5 * block + row;
      for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(line[12 * k - 3], '.') << "line " << 20 + 5 * block + row << " cell " << k;
    }
  }
}
