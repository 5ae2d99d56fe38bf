#include <gtest/gtest.h>

#include <string>

#include "tests/report/iconv_1251.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "files/pending_file.h"
#include "files/report_text.h"
#include "ui/run/run.h"

// The example's report reads back as the C library decodes the file, one "\n" per line end.
TEST(ReadReportText, TheWrittenReportAsTheCLibraryDecodesIt) {
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  const RunOutcome outcome = RunCalculation(form, dir.Path);
  ASSERT_EQ(outcome.End, RunEnd::ReportWritten);
  const std::filesystem::path file = FilePathIn(dir.Path, outcome.FileName);
  const std::string bytes = ReadBytes(file);

  const std::optional<std::string> text = ReadReportText(file);
  ASSERT_TRUE(text);
  const std::optional<std::string> decoded = ConvertByIconv(bytes, "CP1251", "UTF-8");
  ASSERT_TRUE(decoded);
  std::string expected;
  for (const std::string& line : SplitCrLfLines(*decoded)) expected += line + "\n";
  expected.pop_back();  // the split's last piece is what follows the final line end
  EXPECT_EQ(*text, expected);
  EXPECT_EQ(text->find('\r'), std::string::npos);
  EXPECT_NE(text->find("Исходные данные для расчета подготовил студент Петров ПП группа 3ПГ311\n"),
            std::string::npos);
}

// Only CR LF pairs become "\n"; a lone CR or LF stays as it is.
TEST(ReadReportText, OnlyLineEndPairsAreJoined) {
  ScratchDirectory dir;
  WriteBytes(dir.Path / "r.txt", std::string("\xCC+\r\n\r\na\rb\nc\r", 12));
  EXPECT_EQ(ReadReportText(dir.Path / "r.txt"), "М+\n\na\rb\nc\r");
  WriteBytes(dir.Path / "empty.txt", "");
  EXPECT_EQ(ReadReportText(dir.Path / "empty.txt"), "");
}

TEST(ReadReportText, NothingForAFileThatIsNotThere) {
  ScratchDirectory dir;
  EXPECT_FALSE(ReadReportText(dir.Path / "нет такого.txt"));
}
