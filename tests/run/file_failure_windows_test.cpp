#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/run/file_failure_fixture.h"
#include "files/wide_text.h"

static const std::string InUse =
    "Файл отчета не записан: прежний файл открыт в другой программе; закройте его и повторите.";

// The names in `dir` as Windows itself lists them, in UTF-16.
static std::vector<std::wstring> WideNames(const std::filesystem::path& dir) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((dir / L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

TEST(ReportFileOnWindows, CyrillicNameReachesTheFileSystemAsUnicode) {
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  const RunOutcome outcome = RunCalculation(form, dir.Path);
  ASSERT_EQ(outcome.End, RunEnd::ReportWritten) << form.Label25;
  EXPECT_EQ(WideNames(dir.Path),
            std::vector<std::wstring>{L"Статический расчет рамы Петров ПП гр 3ПГ311.txt"});
}

// Another program holding the old report open (a spreadsheet, say) blocks its replacement: the
// press says so, and the old report and the folder stay as they were.
TEST(ReportFileOnWindows, OldReportHeldOpenIsKept) {
  FilledDir dir;
  const std::filesystem::path report = dir.Dir.Path / WideFromUtf8(ValidFileName);
  const HANDLE held = CreateFileW(report.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  FormTexts form = ExampleFrameTexts();
  const RunOutcome outcome = RunCalculation(form, dir.Dir.Path);
  CloseHandle(held);
  ExpectNotWritten(outcome, form, InUse);
  EXPECT_EQ(SnapshotDirectory(dir.Dir.Path), dir.Before);

  // Once the other program lets go, the next press replaces it.
  FormTexts again = ExampleFrameTexts();
  EXPECT_EQ(RunCalculation(again, dir.Dir.Path).End, RunEnd::ReportWritten) << again.Label25;
  EXPECT_NE(ReadBytes(report), OldReport);
}

// A report marked read-only is kept, as one without write permission is on other systems.
TEST(ReportFileOnWindows, ReadOnlyReportIsKept) {
  FilledDir dir;
  const std::filesystem::path report = dir.Dir.Path / WideFromUtf8(ValidFileName);
  ASSERT_TRUE(SetFileAttributesW(report.c_str(), FILE_ATTRIBUTE_READONLY));
  FormTexts form = ExampleFrameTexts();
  const RunOutcome outcome = RunCalculation(form, dir.Dir.Path);
  SetFileAttributesW(report.c_str(), FILE_ATTRIBUTE_NORMAL);
  ExpectNotWritten(outcome, form, "Файл отчета не записан: файл защищен от записи.");
  EXPECT_EQ(SnapshotDirectory(dir.Dir.Path), dir.Before);
}
