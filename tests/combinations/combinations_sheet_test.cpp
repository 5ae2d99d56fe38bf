// The layout of the combinations file: where the values stand under their headings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combinations/combinations_sheet.h"
#include "tests/report/iconv_1251.h"
#include "tests/support/file_bytes.h"

namespace {

// Columns (from 1) of every decimal point of the line from column `from` on.
std::vector<int> PointColumns(const std::string& line, int from) {
  // Columns count from 1 and string indexes from 0, hence the minus one here and the plus one on
  // storing. Starting at `from` skips points that belong to the labels, such as the one in a psi
  // of 1.0; `from` must be at least 1.
  std::vector<int> columns;
  for (std::size_t i = from - 1; i < line.size(); ++i)
    if (line[i] == '.') columns.push_back(static_cast<int>(i) + 1);
  return columns;
}

// Columns of the header letters M, N, Q.
std::vector<int> LetterColumns(const std::string& line) {
  // The lines are Windows-1251 bytes, where Cyrillic letters have codes above 127, so only the
  // Latin capitals match and Russian words in the header add no columns.
  std::vector<int> columns;
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == 'M' || line[i] == 'N' || line[i] == 'Q')
      columns.push_back(static_cast<int>(i) + 1);
  return columns;
}

// Returns the index of the first line that begins with the given text. When there is none it
// records a failure and returns lines.size(), which is not a valid index.
std::size_t FindLine(const std::vector<std::string>& lines, const std::string& utf8Start) {
  // The lines hold Windows-1251 bytes, so the UTF-8 text is converted before the comparison.
  const std::string start = Utf8To1251(utf8Start).value();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(start, 0) == 0) return i;
  ADD_FAILURE() << utf8Start;
  return lines.size();
}

CombinationsSheet SmallSheet() {
  CombinationsSheet sheet;
  // The factor is 0.9 / 1.15 = 0.7826, which the tests below expect to be printed as 0.783.
  sheet.Facts = {.Code = "СНиП 2.01.07-85",
                 .Ranked = false,
                 .RoofLoadFactor = 1.15,
                 .AnchorFactor = 0.9 / 1.15,
                 .LowerWidth = 1.25};
  LoadForcesRow wide{.Load = "5-", .Factor = 0.9};
  LoadForcesRow narrow{.Load = "1", .Factor = 1};
  // Sections are numbered from 1, so slot 0 of the arrays is left alone. In section 4 the wide M
  // is -4938.2712, still four integer digits and a sign.
  for (int s = 1; s <= 4; ++s) {
    wide.M[s] = -1234.5678 * s;  // four integer digits and a sign
    wide.N[s] = 0.25;
    narrow.M[s] = 5;
    narrow.N[s] = -99.5;
  }
  // Shear is given for section 1 only, which is why the loads table has a single Q column.
  wide.Q1 = -7;
  narrow.Q1 = 123.25;
  sheet.Loads = {narrow, wide};
  // The fields are the load list, M, N, Q and the bolts' values, empty for an ordinary row. The
  // last set has Q = 4 but is used in section 2, where the expected line shows no Q.
  const CombinationValues a{"1, 7", 60, -95, -15, std::nullopt},
      b{"1, 2, 4, 5+, 7", 1, 2, -3, std::nullopt}, c{"1", -10.5, -100.5, 4, std::nullopt};
  // The bolts' rows: one that pulls them (Z = 1 + 2·1.25/2 = 2.25), one that does not.
  const CombinationValues pulled{"1, 2, 4, 5+, 7", 1, 2, -3, BoltsValues{2.25, 1.8}},
      pressed{"1, 7", -60, -95, -15, BoltsValues{-0.0004, -0.00032}};
  // A row without values carries the reason that is printed in their place.
  sheet.Blocks.push_back({.Heading = {"Вид 1"},
                          .Rows = {{1, "+Mmax", false, a, ""},
                                   {1, "-Mmax", false, std::nullopt, "нет сочетаний с M < 0"},
                                   {1, "Анкерные болты, +M", true, pulled, ""},
                                   {1, "Анкерные болты, -M", true, pressed, ""},
                                   {2, "Nmax, -M", false, c, ""}}});
  // A heading of two lines checks that the second is printed on its own line below the first.
  sheet.Blocks.push_back({.Heading = {"Вид 2", "вторая строка"},
                          .Rows = {{1, "+Mmax", false, b, ""},
                                   {1, "-Mmax", false, a, ""},
                                   {1, "Анкерные болты, +M", true, pulled, ""},
                                   {1, "Анкерные болты, -M", true, pressed, ""},
                                   {2, "Nmax, -M", false, std::nullopt, ""}}});
  // A governing row holds a list of values, each with its psi, so one criterion can take several
  // lines. An empty list prints the reason instead.
  sheet.Governing = {{1, "+Mmax", false, {{"psi = 1.0", a}, {"psi = 0.9", b}}, ""},
                     {1, "Анкерные болты, +M", true, {{"psi = 0.9", pulled}}, ""},
                     {1, "Анкерные болты, -M", true, {}, "растяжения нет"},
                     {2,
                      "Nmax, -M",
                      false,
                      {},
                      "меньше двух неблагоприятных кратковременных "
                      "нагрузок"}};
  return sheet;
}

TEST(CombinationsSheet, ValuesStandUnderTheirLettersWithinOneHundredColumns) {
  ReportFile f;
  WriteCombinationsSheet(f, SmallSheet());
  const std::vector<std::string> lines = SplitCrLfLines(f.Bytes);
  EXPECT_EQ(lines.back(), "") << "the file ends with a line end";
  for (const std::string& line : lines) EXPECT_LE(line.size(), 100u) << line;

  const std::size_t loadHeader = FindLine(lines, "Нагр. psi");
  // FindLine returns lines.size() on a miss, so this stops the test before the indexes below run
  // past the end.
  ASSERT_LT(loadHeader + 2, lines.size());
  EXPECT_EQ(lines[loadHeader - 1],
            Utf8To1251("              Сечение 1 (4-4, база)       Сечение 2 (3-3)     Сечение 3 "
                       "(2-2)     Сечение 4 (1-1)")
                .value());
  const std::vector<int> letters = LetterColumns(lines[loadHeader]);
  // Three letters for section 1 and two, M and N, for each of the other three sections: 3 + 3 * 2
  // = 9.
  EXPECT_EQ(letters.size(), 9u);
  EXPECT_EQ(lines[loadHeader + 1],
            "  1   1.0     5.000   -99.500   123.250     5.000   -99.500     "
            "5.000   -99.500     5.000   -99.500 ");
  // Counting starts at column 11 because the first ten hold the load and its psi, whose own point
  // stands in column 8.
  EXPECT_EQ(PointColumns(lines[loadHeader + 1], 11), letters);
  // The wide row fills its cells: -1234.568 takes nine characters and a space. Ten columns of
  // labels and nine cells of ten make the 100 columns checked below.
  EXPECT_EQ(PointColumns(lines[loadHeader + 2], 11), letters);
  EXPECT_EQ(lines[loadHeader + 2].substr(0, 10), "  5-  0.9 ");
  EXPECT_EQ(lines[loadHeader + 2].size(), 100u) << "the widest values fill the line exactly";

  // The heading of this block is one line, so the letters stand one line below it and the rows
  // start two below.
  const std::size_t first = FindLine(lines, "Вид 1");
  const std::vector<int> blockLetters = LetterColumns(lines[first + 1]);
  ASSERT_EQ(blockLetters.size(), 3u);
  // A bolts' row names what it seeks above its values, and says under them what Z is, or
  // that there is no tension (Z prints as the report prints a value: -0.000).
  const std::vector<std::string> expected = {
      "Сечение 1 (4-4, база)",
      "  +Mmax     1, 7                                 60.000     -95.000     -15.000 ",
      "  -Mmax     — нет сочетаний с M < 0",
      "  анкерные болты: нагрузка 1 с коэффициентом k = 0.9 / gamma_f = 0.9 / 1.15 = 0.783",
      "  Анкерные болты, +M",
      "            1, 2, 4, 5+, 7                        1.000       2.000      -3.000 ",
      "            Z = s·M + N·bl/2 = 2.250 кН·м; в болтах одной ветви Z/bl = 1.800 кН",
      "  Анкерные болты, -M",
      "            1, 7                                -60.000     -95.000     -15.000 ",
      "            растяжения в анкерных болтах нет (Z = -0.000 <= 0), болты ставятся по "
      "конструкции",
      "",
      "Сечение 2 (3-3)",
      "  Nmax, -M  1                                   -10.500    -100.500 ",
      "",
      "Вид 2",
      "вторая строка",
  };
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(lines[first + 2 + i], Utf8To1251(expected[i]).value()) << expected[i];
  // The load list starts in column 13. The second check takes a bolts' row, whose values stand on
  // a line of their own but must keep the same columns.
  EXPECT_EQ(PointColumns(lines[first + 3], 13), blockLetters);
  EXPECT_EQ(PointColumns(lines[first + 7], 13), blockLetters);

  // This heading takes two lines, so its letters are two lines below the found one and the rows
  // start three below.
  const std::size_t governing = FindLine(lines, "Расчетные усилия: ");
  const std::vector<int> governingLetters = LetterColumns(lines[governing + 2]);
  // The label is repeated for each psi of an ordinary criterion, while a bolts' label stands alone
  // and the psi moves to the line of values.
  const std::vector<std::string> governingRows = {
      "Сечение 1 (4-4, база)",
      "  +Mmax     psi = 1.0     1, 7                                 60.000     -95.000     -15.000 ",
      "  +Mmax     psi = 0.9     1, 2, 4, 5+, 7                        1.000       2.000      -3.000 ",
      "  анкерные болты: нагрузка 1 с коэффициентом k = 0.9 / gamma_f = 0.9 / 1.15 = 0.783",
      "  Анкерные болты, +M",
      "            psi = 0.9     1, 2, 4, 5+, 7                        1.000       2.000      -3.000 ",
      "            Z = s·M + N·bl/2 = 2.250 кН·м; в болтах одной ветви Z/bl = 1.800 кН",
      "  Анкерные болты, -M",
      "                          — растяжения нет",
      "",
      "Сечение 2 (3-3)",
      "  Nmax, -M                — меньше двух неблагоприятных кратковременных нагрузок",
      "",
      "Примечания",
  };
  for (std::size_t i = 0; i < governingRows.size(); ++i)
    EXPECT_EQ(lines[governing + 3 + i], Utf8To1251(governingRows[i]).value()) << governingRows[i];
  // The psi column pushes the load list from column 13 to 27. Counting from there leaves out the
  // point of "1.0" in column 20.
  EXPECT_EQ(PointColumns(lines[governing + 4], 27), governingLetters);
}

// The heading of the governing forces says what they are as the note's ninth point does, for
// either code; no line of the file still says «сопутствующее».
TEST(CombinationsSheet, TheGoverningHeadingSaysWhatTheNoteSays) {
  // The texts include their line ends, so the place where the heading breaks is checked as well as
  // its words.
  const std::pair<bool, const char*> codes[] = {
      {false,
       "Расчетные усилия: строки тех видов сочетаний, которые строка другого вида\r\n"
       "не превосходит одновременно по искомому и по соответствующему усилию\r\n"},
      {true,
       "Расчетные усилия: строки единственного вида сочетаний, кроме \"—\" и строк\r\n"
       "анкерных болтов без растяжения\r\n"}};
  for (const auto& [ranked, heading] : codes) {
    CombinationsSheet sheet = SmallSheet();
    // Only this flag changes while the code's name stays the same, so the wording must follow the
    // flag and not the name.
    sheet.Facts.Ranked = ranked;
    ReportFile f;
    WriteCombinationsSheet(f, sheet);
    EXPECT_NE(f.Bytes.find(Utf8To1251(heading).value()), std::string::npos) << heading;
    EXPECT_EQ(f.Bytes.find(Utf8To1251("сопутств").value()), std::string::npos);
    EXPECT_NE(f.Bytes.find(Utf8To1251("анкерных болтов без растяжения (Z <= 0)").value()),
              std::string::npos);
  }
}

// A value's point stays in its column whatever it prints as, a power of ten and a value that
// rounds up to one included; only five integer digits or more widen the cell.
TEST(CombinationsSheet, APowerOfTenKeepsItsPointInTheColumn) {
  // The usual cell is 12 characters with the point in the eighth. Rounding comes before the width
  // is settled: -9999.9996 prints as -10000.000 and takes 13 characters, while -9999.9994 still
  // fits in 12. The place of the sign is kept for positive values, so 10000 takes 13 as well.
  const std::pair<double, const char*> cells[] = {
      {5, "      5.000 "},          {-5, "     -5.000 "},          {10, "     10.000 "},
      {-10, "    -10.000 "},        {9.9996, "     10.000 "},      {-99.9999, "   -100.000 "},
      {100, "    100.000 "},        {-100, "   -100.000 "},        {999.9996, "   1000.000 "},
      {-1000, "  -1000.000 "},      {123.25, "    123.250 "},      {-0.0004, "     -0.000 "},
      {-9999.9994, "  -9999.999 "}, {-9999.9996, "  -10000.000 "}, {10000, "   10000.000 "}};
  for (const auto& [v, cell] : cells) EXPECT_EQ(CombinationCell(v), cell) << v;
}

TEST(CombinationsSheet, TheNoteStatesTheCodeGammaFKAndBl) {
  for (bool ranked : {false, true}) {
    CombinationsSheet sheet = SmallSheet();
    sheet.Facts.Ranked = ranked;
    ReportFile f;
    WriteCombinationsSheet(f, sheet);
    // The search is limited to the note, because the factor k is also printed in the tables above
    // and would be found there even if the note left it out.
    const std::string note = f.Bytes.substr(f.Bytes.find(Utf8To1251("Примечания").value()));
    for (const char* text :
         {"по СНиП 2.01.07-85.", "вместо gamma_f = 1.15,", "k = 0.9 / gamma_f = 0.783.",
          "bl = 1.25 м", "коэффициент сочетаний для двух кранов"})
      EXPECT_NE(note.find(Utf8To1251(text).value()), std::string::npos) << text;
    // Each code's own paragraph, and only that one.
    EXPECT_EQ(note.find(Utf8To1251("(п. 6.4)").value()) != std::string::npos, ranked);
    // Comparing the two truth values checks both directions at once: the paragraph must be present
    // for its own kind of code and absent for the other.
    EXPECT_EQ(note.find(Utf8To1251("Сочетание с psi = 0.9").value()) != std::string::npos, !ranked);
  }
}

TEST(CombinationsSheet, TheHeadAndTheLineThatStandsForAMissingTable) {
  ReportFile f;
  // An empty name and group leave their spaces in place, so the expected line has two spaces in
  // the middle and one at the end.
  WriteCombinationsHead(f, "СП 20.13330.2016", "", "", "");
  WriteNoCombinations(f, "нет таблицы");
  const std::string expected =
      Utf8To1251(
          "ТАБЛИЦА РАСЧЕТНЫХ УСИЛИЙ И ИХ СОЧЕТАНИЙ В СЕЧЕНИЯХ ЛЕВОЙ КОЛОННЫ\r\n"
          "Сочетания нагрузок по СП 20.13330.2016\r\n\r\n"
          "Исходные данные для расчета подготовил студент  группа \r\n\r\nнет таблицы\r\n")
          .value();
  EXPECT_EQ(f.Bytes, expected);
}

// A reason longer than a line breaks between words, every line within 100 columns.
TEST(CombinationsSheet, ALongReasonIsWrappedBetweenWords) {
  // The reason is passed as one line without breaks. Its first line ends at 97 columns, since the
  // next word and its space would make 106. The line end replaces that space, so the second line
  // starts with the word itself.
  const std::string reason =
      "Таблица расчетных сочетаний не составлена: нет решения (собственный вес шатра, "
      "снеговая нагрузка, ветровая нагрузка, вертикальная крановая нагрузка, горизонтальная "
      "крановая нагрузка).";
  ReportFile f;
  WriteNoCombinations(f, reason);
  EXPECT_EQ(f.Bytes,
            Utf8To1251("Таблица расчетных сочетаний не составлена: нет решения (собственный вес "
                       "шатра, снеговая нагрузка,\r\nветровая нагрузка, вертикальная крановая "
                       "нагрузка, горизонтальная крановая нагрузка).\r\n")
                .value());
  for (const std::string& line : SplitCrLfLines(f.Bytes)) EXPECT_LE(line.size(), 100u) << line;
}

}  // namespace
