#include "ui/cli/check_command.h"

#include <algorithm>

#include "files/file_read.h"
#include "ui/cli/one_run.h"
#include "report/visible_text.h"
#include "ui/report_check/report_check.h"

static std::string Quoted(const std::string& line, bool present) {
  return present ? "«" + line + "»" : "(нет такой строки)";
}

// The verdict on one file, and its exit status.
static int CheckOneFile(const std::string& file, std::string& verdict) {
  std::string bytes, problem;
  if (!ReadFileStart(file, ReportSizeLimit, bytes, problem)) {
    verdict = file + ": не прочитан: " + problem;
    return ExitFileNotWritten;
  }
  const ReportComparison c = CheckReport(bytes);
  switch (c.Verdict) {
    case ReportVerdict::Matches:
      verdict = file + ": совпадает с расчетом";
      return ExitSuccess;
    case ReportVerdict::LineEndsChanged:
      verdict = file + ": " + c.LineEnds + "; в остальном совпадает с расчетом";
      return ExitStoppedOnInput;
    case ReportVerdict::Differs:
      verdict = file + ": " + (c.LineEnds.empty() ? "" : c.LineEnds + "; ") +
                "отличается от расчета в строке " + std::to_string(c.Line) + ", столбце " +
                std::to_string(c.Column) + ": в файле " + Quoted(c.FileLine, c.HasFileLine) +
                ", по расчету " + Quoted(c.ExpectedLine, c.HasExpectedLine);
      return ExitStoppedOnInput;
    case ReportVerdict::NotAReport:
      break;
  }
  verdict = file + ": не отчет этой программы: " + c.Reason;
  return ExitStoppedOnInput;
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
