#include "ui/cli/check_command.h"

#include <algorithm>

#include "files/file_read.h"
#include "ui/cli/one_run.h"
#include "report/visible_text.h"
#include "ui/report_check/report_check.h"

// The verdict on one file, and its exit status.
static int CheckOneFile(const std::string& file, std::string& verdict) {
  std::string bytes, problem;
  if (!ReadFileStart(file, ReportSizeLimit, bytes, problem)) {
    verdict = file + ": не прочитан: " + problem;
    return ExitFileNotWritten;
  }
  const ReportComparison c = CheckReport(bytes);
  verdict = file + ": " + DescribeComparison(c);
  return c.Verdict == ReportVerdict::Matches ? ExitSuccess : ExitStoppedOnInput;
}

int CheckHandedInReports(const std::vector<std::string>& files, std::ostream& out) {
  int status = ExitSuccess;
  for (const std::string& file : files) {
    std::string verdict;
    status = std::max(status, CheckOneFile(file, verdict));
    // A handed-in file's lines go to a terminal: whatever they hold is shown, never obeyed.
    out << VisibleText(verdict) << '\n';
  }
  return status;
}
