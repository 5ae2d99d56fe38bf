#include "ui/results/results_content.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/report_text.h"
#include "files/utf8_path.h"
#include "tests/report/iconv_1251.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"

class ResultsContentTest : public testing::Test {
 protected:
  void SetUp() override {
    FormTexts form = ExampleFrameTexts();
    Press.Outcome = RunCalculation(form, Dir.Path);
    Press.Directory = Dir.Path;
    ASSERT_EQ(Press.Outcome.End, RunEnd::ReportWritten);
  }

  // A file of the press's directory as an independent decoder reads it, one "\n" a line.
  std::string ReadBack(const std::filesystem::path& path) const {
    std::string text = ConvertByIconv(ReadBytes(path), "CP1251", "UTF-8").value_or("");
    std::erase(text, '\r');
    return text;
  }

  ScratchDirectory Dir;
  ResultsInput Press;
};

// Each page shows the file under the path it is at or goes to, as a reader of that file sees it.
TEST_F(ResultsContentTest, EveryFilePageShowsWhatItsFileHolds) {
  const ResultsContent content = DescribeResults(Press);
  EXPECT_EQ(content.Report.Path, Dir.Path / PathFromUtf8(Press.Outcome.FileName));
  EXPECT_EQ(content.Report.Text, ReadBack(content.Report.Path));

  EXPECT_EQ(SaveCombinationsOf(Press, {}).FileName, content.Combinations.FileName);
  EXPECT_EQ(ReadBack(content.Combinations.Path), content.Combinations.Text);
  // By other rules the page's text and the file it saves change together.
  const CombinationRules ranked = {.Code = LoadCode::Sp2016, .RoofLoadFactor = 1.2};
  const FileContent other = DescribeCombinations(Press, ranked);
  EXPECT_NE(other.Text, content.Combinations.Text);
  EXPECT_EQ(other.Path, content.Combinations.Path);
  EXPECT_TRUE(SaveCombinationsOf(Press, ranked).Written);
  EXPECT_EQ(ReadBack(other.Path), other.Text);
  EXPECT_EQ(SaveTraceOf(Press).FileName, content.Trace.FileName);
  EXPECT_EQ(ReadBack(content.Trace.Path), content.Trace.Text);
  EXPECT_EQ(content.Trace.Path.parent_path(), Dir.Path);
}

TEST_F(ResultsContentTest, EveryCaseInRunOrderWithItsSheetAndItsFileName) {
  const ResultsContent content = DescribeResults(Press);
  ASSERT_EQ(content.Cases.size(), LoadCasesInRunOrder.size());
  for (std::size_t i = 0; i < content.Cases.size(); ++i) {
    const CaseContent& c = content.Cases[i];
    SCOPED_TRACE(c.Title);
    EXPECT_EQ(c.Source.Case, LoadCasesInRunOrder[i]);
    EXPECT_EQ(&c.Source.Forces, &Press.Outcome.Solution.Cases[i].Forces);
    EXPECT_EQ(c.Sheet.Title, c.Title);
    EXPECT_TRUE(c.SheetFileName.starts_with("Эпюры " + std::to_string(i + 1) + " "));
    EXPECT_TRUE(c.SheetFileName.ends_with(" Петров ПП гр 3ПГ311.svg"));
  }
}

// A report removed after the press: the page says so instead of showing an empty text.
TEST_F(ResultsContentTest, AReportGoneSaysSo) {
  std::filesystem::remove(ReportPath(Press));
  EXPECT_EQ(DescribeResults(Press).Report.Text, ReportUnreadableMessage);
}
