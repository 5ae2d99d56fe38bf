#include <gtest/gtest.h>

#include "tests/support/example_frame.h"
#include "tests/support/golden_file.h"
#include "ui/run/run.h"

// The example frame's whole report, as the press in memory makes it.
TEST(ExampleReport, MatchesTheGoldenFileByteForByte) {
  FormTexts form = ExampleFrameTexts();
  ReportFile report;
  ASSERT_EQ(RunCalculationInMemory(form, report).End, RunEnd::ReportWritten);
  EXPECT_EQ(MismatchWithGolden("example/report", report.Bytes, GoldenForm::Windows1251Text), "");
}
