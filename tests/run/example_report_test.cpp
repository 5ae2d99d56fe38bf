#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/report/iconv_1251.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "ui/run/run.h"

// The golden file is the example frame's whole report in UTF-8 with the report's own CR LF
// line ends, so that it opens in any editor. On a mismatch the report as produced is written
// beside it, in the same form, as example_report.txt.out: compare the two with any diff tool.
// After a deliberate change of the layout that file becomes the golden file.
TEST(ExampleReport, MatchesTheGoldenFileByteForByte) {
  const std::filesystem::path golden = KARKAS_REPORT_GOLDEN;
  const std::optional<std::string> expected = ConvertByIconv(ReadBytes(golden), "UTF-8", "CP1251");
  ASSERT_TRUE(expected.has_value()) << golden << " holds a character outside Windows-1251";
  FormTexts form = ExampleFrameTexts();
  ReportFile report;
  ASSERT_EQ(RunCalculationInMemory(form, report).End, RunEnd::ReportWritten);
  std::filesystem::path produced = golden;
  produced += ".out";
  if (report.Bytes == *expected) {
    std::filesystem::remove(produced);
    return;
  }
  WriteBytes(produced, ConvertByIconv(report.Bytes, "CP1251", "UTF-8").value_or(report.Bytes));
  ADD_FAILURE() << "the report differs from " << golden << "; as produced it is in " << produced;
}
