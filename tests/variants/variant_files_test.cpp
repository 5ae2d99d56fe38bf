// The two files of a group's variants: the group file that --batch and the check read back,
// and the assignment sheet a teacher prints.

#include "ui/variants/variant_files.h"

#include <gtest/gtest.h>

#include "report/text_lines.h"
#include "report/windows_1251.h"
#include "tests/variants/variants_fixture.h"
#include "ui/run/box_input.h"
#include "ui/variants/variant_check.h"

// Writes a drawn group out in its two forms and checks each against the window texts that
// VariantForm gives for the same draw. The variants file goes back through ReadVariantTable and
// must return every name, group and value. The assignment sheet has no reader, so its bytes are
// checked for line ends and encoding, then decoded and searched block by block. The name below is
// there to strain the sheet's line width.
static const std::string LongName =
    "Константинопольская-Новосельцева Александра Вячеславовна, подгруппа лабораторных работ 2";

TEST(VariantFiles, TheGroupFileReadsBackAsTheVariantsTyped) {
  const VariantRanges ranges = RangesOf(ExampleRangesBytes());
  // The second name holds a comma and the third double quotes and an apostrophe, so the file must
  // quote its cells properly for them to come back unchanged.
  const VariantGroup group = GroupOf({"Петров ПП", "Смирнова, А.В.", "О'Нил \"Джон\""});
  const DrawnVariants drawn = DrawVariants(ranges, group, 5);
  const std::string bytes = WriteVariantsFile(ranges, group, drawn);
  EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF\"name\";\"group\";\"Hu\";\"Iu\";\"bu\";\"Hl\""));
  EXPECT_NE(bytes.find(";0,5;"), std::string::npos);  // bu, with the decimal comma
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  const VariantTable table = ReadVariantTable(SourceOf(bytes));
  ASSERT_EQ(table.Fault, "");
  ASSERT_EQ(table.Rows.size(), 3u);
  for (std::size_t v = 0; v < 3; ++v) {
    const FormTexts form = VariantForm(ranges, group.Names[v], group.Group, drawn.Choices[v]);
    EXPECT_EQ(table.Rows[v].Line, v + 2);
    EXPECT_EQ(table.Rows[v].Name, group.Names[v]);
    EXPECT_EQ(table.Rows[v].Group, "3ПГ311");
    for (std::size_t k = 0; k < NumberBoxes.size(); ++k) {
      // Texts and Values are indexed in the order of NumberBoxes, while the file's columns start
      // with Hu: the reader has to place cells by their header.
      EXPECT_EQ(table.Rows[v].Texts[k], form.Text[NumberBoxes[k].Box]) << NumberBoxes[k].Symbol;
      EXPECT_EQ(table.Rows[v].Values[k], ReadLeadingNumber(form.Text[NumberBoxes[k].Box]));
    }
  }
}

TEST(VariantFiles, TheSheetHasABlockPerStudentWithinAHundredColumns) {
  const VariantRanges ranges = RangesOf(ExampleRangesBytes());
  const VariantGroup group = GroupOf({"Петров ПП", LongName});
  const DrawnVariants drawn = DrawVariants(ranges, group, 5);
  const std::string bytes = WriteAssignmentSheet(ranges, group, drawn);
  ASSERT_TRUE(bytes.ends_with("\r\n"));
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
  std::size_t crlf = 0, lf = 0;
  // Counts all line feeds and those that follow a carriage return; equal counts mean that no line
  // ends in a bare LF. The test of i keeps bytes[i - 1] inside the string.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n') ++lf, crlf += i > 0 && bytes[i - 1] == '\r';
  EXPECT_EQ(crlf, lf);
  // Every byte is Windows-1251 text: decoded and encoded again it is the same.
  const std::string text = DecodeWindows1251(bytes);
  std::string again;
  AppendWindows1251(again, text);
  EXPECT_EQ(again, bytes);
  const std::vector<std::string_view> lines = SplitTextLines(text);
  // Characters are counted, not bytes, because a Cyrillic letter takes two bytes in UTF-8. The
  // long name has 88 characters and "Студент: " adds 9, so its line is 97 wide and still fits
  // unbroken.
  for (std::string_view line : lines) EXPECT_LE(CountUtf8Characters(line), 100) << line;

  for (std::size_t v = 0; v < 2; ++v) {
    // Matches a whole line, so the heading must stand alone on it.
    const auto start = std::find(lines.begin(), lines.end(), "Вариант " + std::to_string(v + 1));
    ASSERT_NE(start, lines.end());
    EXPECT_EQ(start[1], "Студент: " + group.Names[v]);
    EXPECT_EQ(start[2], "Группа: 3ПГ311");
    const FormTexts form = VariantForm(ranges, group.Names[v], group.Group, drawn.Choices[v]);
    // The fifteen values under the window's captions, in the window's order.
    for (std::size_t i = 0; i < WindowOrder.size(); ++i) {
      const NumberBox& box = WindowOrder[i];
      // The heading is start[0], and the fifteen values take start[5] to start[19], one line each.
      const std::string_view line = start[5 + i];
      std::string caption = "  " + std::string(box.Quantity);
      if (!box.Unit.empty()) caption += " (" + std::string(box.Unit) + ")";
      EXPECT_TRUE(line.starts_with(caption)) << line;
      // The space before the value makes the match a whole number: without it a line ending in 24
      // would pass for 4.
      EXPECT_TRUE(line.ends_with(" " + form.Text[box.Box])) << line;
    }
  }
}

TEST(VariantFiles, TheFilesAreNamedByTheGroup) {
  EXPECT_EQ(VariantsFileName("3ПГ311"), "Варианты 3ПГ311.csv");
  EXPECT_EQ(AssignmentFileName("3ПГ311"), "Задание 3ПГ311.txt");
}
