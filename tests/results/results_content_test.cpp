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
  const ResultsContent content = DescribeResults(Press, {});
  const FileContent& report = content.Files[ReportOutput];
  EXPECT_EQ(report.Path, Dir.Path / PathFromUtf8(Press.Outcome.FileName));
  EXPECT_EQ(report.Text, ReadBack(report.Path));

  const FileContent& combinations = content.Files[CombinationsOutput];
  EXPECT_EQ(SaveOutput(Press, CombinationsOutput, {}, "1.1").FileName, combinations.FileName);
  EXPECT_EQ(ReadBack(combinations.Path), combinations.Text);
  // By other rules the page's text and the file it saves change together.
  const CombinationRules ranked = {.Code = LoadCode::Sp2016, .RoofLoadFactor = 1.2};
  const FileContent other = DescribeOutput(Press, CombinationsOutput, ranked);
  EXPECT_NE(other.Text, combinations.Text);
  EXPECT_EQ(other.Path, combinations.Path);
  EXPECT_TRUE(SaveOutput(Press, CombinationsOutput, ranked, "1.2").Written);
  EXPECT_EQ(ReadBack(other.Path), other.Text);
  const FileContent& trace = content.Files[TraceOutput];
  EXPECT_EQ(SaveOutput(Press, TraceOutput, {}, "1.1").FileName, trace.FileName);
  EXPECT_EQ(ReadBack(trace.Path), trace.Text);
  EXPECT_EQ(trace.Path.parent_path(), Dir.Path);
  EXPECT_TRUE(content.Files[DiagramsOutput].FileName.empty());
}

// Every page of the table is either the report's, the sheets' or a file's written beside the
// report by its writer under its row's name; a gamma_f refused keeps the file that takes it
// from being written and leaves the trace's, which does not, alone.
TEST_F(ResultsContentTest, ARefusedFactorWritesNoFileThatTakesTheRules) {
  for (std::size_t row = 0; row < OutputFiles.size(); ++row) {
    const OutputFile& file = OutputFiles[row];
    SCOPED_TRACE(file.Name);
    if (file.Shows != OutputPage::FileText) continue;
    const SavedFile saved = SaveOutput(Press, row, {}, "0");
    EXPECT_EQ(saved.Written, !file.TakesRules);
    EXPECT_EQ(
        std::filesystem::exists(Dir.Path / PathFromUtf8(file.FileName("Петров ПП", "3ПГ311"))),
        !file.TakesRules);
  }
}

TEST_F(ResultsContentTest, EveryCaseInRunOrderWithItsSheetAndItsFileName) {
  const ResultsContent content = DescribeResults(Press, {});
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
  EXPECT_EQ(DescribeResults(Press, {}).Files[ReportOutput].Text, ReportUnreadableMessage);
}
