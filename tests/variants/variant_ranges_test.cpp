// The teacher's ranges file: both kinds of line, every encoding and separator a spreadsheet
// saves, and each fault the teacher can make.

#include "ui/variants/variant_ranges.h"

#include <gtest/gtest.h>

#include "report/windows_1251.h"
#include "tests/variants/variants_fixture.h"

// Feeds ranges files to the reader and checks the values each box may take, or the faults named.
// TextsOf lists a box's values by asking BoxValueText for each index below Count, so a range and a
// list are compared in the same way. BoxOf finds a box's place in NumberBoxes, which is also its
// place in Boxes. Most tests keep the example's lines and swap the one for qw through RangesWith.
// Values are looked at after Faults has been found empty.
static std::vector<std::string> TextsOf(const BoxValues& box) {
  std::vector<std::string> texts;
  for (std::uint64_t i = 0; i < box.Count; ++i) texts.push_back(BoxValueText(box, i));
  return texts;
}

// Case matters: Dmax and dmax are different symbols. An unknown symbol gives NumberBoxes.size(),
// which is no valid index into Boxes, so callers must pass a symbol that exists.
static std::size_t BoxOf(std::string_view symbol) {
  for (std::size_t k = 0; k < NumberBoxes.size(); ++k)
    if (NumberBoxes[k].Symbol == symbol) return k;
  return NumberBoxes.size();
}

TEST(VariantRanges, TheExampleFileReadsBothKindsWithItsDecimalCommas) {
  const VariantRanges ranges = RangesOf(ExampleRangesBytes());
  ASSERT_EQ(ranges.Faults, std::vector<std::string>{});
  EXPECT_EQ(ranges.Separator, ';');
  EXPECT_TRUE(ranges.DecimalCommaRead);
  // The texts have a decimal point although the file is written with commas.
  EXPECT_EQ(TextsOf(ranges.Boxes[BoxOf("Hu")]), (std::vector<std::string>{"3.5", "4", "4.5", "5"}));
  EXPECT_EQ(TextsOf(ranges.Boxes[BoxOf("L")]), (std::vector<std::string>{"18", "24", "30"}));
  EXPECT_EQ(TextsOf(ranges.Boxes[BoxOf("bu")]), (std::vector<std::string>{"0.5"}));
  EXPECT_EQ(TextsOf(ranges.Boxes[BoxOf("Dmax")]), (std::vector<std::string>{"80", "100", "120"}));
}

// The same lines however the spreadsheet saved them give the same values.
TEST(VariantRanges, EveryEncodingAndSeparatorGivesTheSameValues) {
  const std::string semicolons = ExampleRangesBytes();
  std::string commas, tabs;
  for (const std::string& line : SplitCrLfLines(semicolons)) {
    // Empty pieces, such as one after the last line end, would otherwise become empty lines in the
    // new files.
    if (line.empty()) continue;
    std::string c = line, t = line;
    // Every separator becomes a comma first, so c can no longer tell a separator from a decimal
    // comma; the next loop therefore looks at line, which is unchanged. For example,
    // "qw;2,5;3;0,5;" turns into "qw,2,5,3,0,5," and then into "qw,2.5,3,0.5,".
    for (char& ch : c) ch = ch == ';' ? ',' : ch;
    // In a comma file the fraction is a point; in a tab file it may stay a comma.
    for (std::size_t i = 1; i + 1 < c.size(); ++i)
      if (line[i] == ',' && isdigit(line[i - 1]) && isdigit(line[i + 1])) c[i] = '.';
    for (char& ch : t) ch = ch == ';' ? '\t' : ch;
    // The comma file gets bare LF line ends and the tab file CR LF, so both kinds are read too.
    commas += c + "\n";
    tabs += t + "\r\n";
  }
  // The byte order mark of little-endian UTF-16. Putting a zero byte after each character is a
  // correct encoding only while the ranges file is pure ASCII.
  std::string utf16 = "\xFF\xFE";
  for (char c : tabs) utf16 += std::string{c, '\0'};
  const VariantRanges reference = RangesOf(ExampleRangesBytes());
  for (const std::string& bytes : {std::string("\xEF\xBB\xBF") + semicolons, commas, tabs, utf16}) {
    const VariantRanges ranges = RangesOf(bytes);
    ASSERT_EQ(ranges.Faults, std::vector<std::string>{}) << bytes;
    for (std::size_t k = 0; k < NumberBoxes.size(); ++k)
      EXPECT_EQ(TextsOf(ranges.Boxes[k]), TextsOf(reference.Boxes[k])) << NumberBoxes[k].Symbol;
  }
}

// A header in Cyrillic, as a teacher may type it, is read in the spreadsheet's Windows-1251 and
// named in the fault.
TEST(VariantRanges, AHeaderOfOtherNamesIsRefusedByName) {
  std::string bytes;
  // None of the five column names is known, yet a single fault is expected: the first unknown
  // column is named, and the lines below add nothing.
  AppendWindows1251(bytes, "поле;от;до;шаг;значения\r\nL;18;30;6;\r\n");
  EXPECT_EQ(RangesOf(bytes).Faults,
            std::vector<std::string>{"в строке заголовка неизвестный столбец \"поле\"; столбцы "
                                     "могут называться так: box lowest highest step values"});
  EXPECT_EQ(RangesOf("lowest;highest;step;values\r\n18;30;6;\r\n").Faults,
            std::vector<std::string>{
                "в строке заголовка нет столбца box: box;lowest;highest;step;values"});
}

// Steps and values as typed, exactly: no sum of doubles shows through.
TEST(VariantRanges, ValuesAreTheDecimalsTyped) {
  struct Case {
    std::string Line;
    std::vector<std::string> Texts;
  };
  // Values come out in one plain form, whatever was typed: 2,50 gives 2.5, 1e1 gives 10, and
  // 1500000 gets no exponent. A list keeps its order and is not sorted. Steps of 0.1 are the case
  // where adding doubles would show, since 0.1 + 0.1 + 0.1 prints as 0.30000000000000004 to 17
  // digits.
  const std::vector<Case> cases = {
      {"qw;0,1;0,5;0,1;", {"0.1", "0.2", "0.3", "0.4", "0.5"}},
      {"qw;1;2;0,3;", {"1", "1.3", "1.6", "1.9"}},  // the highest is not a step away
      {"qw;2,5;2,5;1;", {"2.5"}},
      {"qw;;;;2,50 1e1 0.75 3", {"2.5", "10", "0.75", "3"}},
      {"qw;1e3;3E3;1000;", {"1000", "2000", "3000"}},
      {"qw;;;;1500000", {"1500000"}},
      {"qw; 1 ; 2 ; 1 ;", {"1", "2"}},
  };
  for (const Case& c : cases) {
    const VariantRanges ranges =
        RangesOf("box;lowest;highest;step;values\r\n" + RangesWith("qw", c.Line));
    ASSERT_EQ(ranges.Faults, std::vector<std::string>{}) << c.Line;
    EXPECT_EQ(TextsOf(ranges.Boxes[BoxOf("qw")]), c.Texts) << c.Line;
  }
}

TEST(VariantRanges, EachFaultIsNamedWithItsLineAndBox) {
  struct Case {
    std::string Line;  // in place of the qw line (line 13 of the file); empty leaves it out
    std::string Fault;
  };
  const std::vector<Case> cases = {
      {"qw;3;2;0,5;", "строка 13: qw: наименьшее значение 3 больше наибольшего 2"},
      {"qw;2;3;0;", "строка 13: qw: шаг равен нулю: значения диапазона не различались бы"},
      {"qw;2;3;-0,5;",
       "строка 13: qw: шаг -0.5 отрицателен: значения идут от lowest вверх к "
       "highest"},
      {"qw;2;3;;", "строка 13: qw: у диапазона нужны все три числа: lowest, highest и step"},
      {"qw;2;3;1;2",
       "строка 13: qw: нужен либо диапазон (lowest, highest и step), либо список "
       "значений (values), но не оба"},
      {"qw;;;;",
       "строка 13: qw: нет ни диапазона (lowest, highest и step), ни списка значений "
       "(values)"},
      {"qw;;;;2 0 3",
       "строка 13: qw: значение «0» равно нулю, а нуль программа не принимает "
       "(поле станет «Нет значения»)"},
      {"qw;0;3;1;",
       "строка 13: qw: значение «0» равно нулю, а нуль программа не принимает "
       "(поле станет «Нет значения»)"},
      {"qw;;;;2,5м",
       "строка 13: qw: «2.5м» не число (целая часть от дробной отделяется "
       "точкой или запятой)"},
      {"qw;;;;1O",
       "строка 13: qw: «1O» не число (целая часть от дробной отделяется точкой "
       "или запятой)"},
      {"qw;;;;-2",
       "строка 13: qw: значение «-2» отрицательно: размеры, моменты инерции и "
       "нагрузки задания больше нуля"},
      {"qw;;;;1,23456789012345678",
       "строка 13: qw: в значении «1.23456789012345678» больше 15 значащих цифр, а отчет "
       "печатает не больше 15"},
      {"qw;;;;2 3 2,0", "строка 13: qw: значение 2.0 повторяется в списке (оно равно 2)"},
      {"dmax;;;;2",
       "строка 13: неизвестное поле «dmax» (может быть, Dmax? строчные и "
       "прописные буквы различаются)"},
      {"Q;;;;2",
       "строка 13: неизвестное поле «Q»; поля называются так: Hl Il bl Hu Iu bu L "
       "Ig qr qs Fw qw Dmax Dmin T"},
      {"T;;;;2", "строка 16: T: поле уже задано в строке 13"},
      {"", "нет строки поля qw (значение, которое не меняется, задается списком из одного)"},
  };
  for (const Case& c : cases) {
    const VariantRanges ranges =
        RangesOf("box;lowest;highest;step;values\r\n" + RangesWith("qw", c.Line));
    // Searches among the faults instead of comparing the whole list, because one case can raise
    // several: with Q in place of qw, the qw box is left without a line as well.
    EXPECT_NE(std::find(ranges.Faults.begin(), ranges.Faults.end(), c.Fault), ranges.Faults.end())
        << c.Line << "\n"
        << ::testing::PrintToString(ranges.Faults);
  }
}

// Every faulty line is named at once, and the boxes that have no line after them.
TEST(VariantRanges, AllFaultsOfAFileAtOnce) {
  std::string bytes = "box;lowest;highest;step;values\r\n";
  // Three kinds of fault go into one file: a reversed range for qw, a zero step for L, and no
  // lines for Ig and T. The semicolon in each prefix keeps it to that one box.
  for (const std::string& line : SplitCrLfLines(RangesWith("qw", "qw;3;2;1;")))
    if (!line.empty() && !line.starts_with("Ig;") && !line.starts_with("T;"))
      bytes += (line.starts_with("L;") ? "L;18;30;0;" : line) + "\r\n";
  const VariantRanges ranges = RangesOf(bytes);
  EXPECT_EQ(ranges.Faults, (std::vector<std::string>{
                               "строка 8: L: шаг равен нулю: значения диапазона не различались бы",
                               "строка 12: qw: наименьшее значение 3 больше наибольшего 2",
                               "нет строк полей Ig, T (значение, которое не меняется, задается "
                               "списком из одного)"}));
}
