/*
 * Checks saved reports one by one: each file is read, passed to CheckReport and given one output
 * line with its verdict, and the statuses of the files fold into one exit status.
 */
#include "cli/check_run.h"

#include <algorithm>

#include "cli/file_read.h"
#include "cli/one_run.h"
#include "report_check/report_check.h"

static std::string Quoted(const std::string& line, bool present) {
  return present ? "«" + line + "»" : "(нет такой строки)";
}

static int CheckOneFile(const std::string& file, std::ostream& out) {
  std::string bytes, problem;
  // The read may bring one byte more than ReportSizeLimit, so an oversized file still shows by its
  // length.
  if (!ReadFileStart(file, ReportSizeLimit, bytes, problem)) {
    out << file << ": не прочитан: " << problem << '\n';
    return ExitFileNotWritten;
  }
  const ReportComparison c = CheckReport(bytes);
  switch (c.Verdict) {
    case ReportVerdict::Matches:
      out << file << ": совпадает с расчетом\n";
      return ExitReportWritten;
    case ReportVerdict::Differs:
      out << file << ": отличается от расчета в строке " << c.Line << ", столбце " << c.Column
          << ": в файле " << Quoted(c.FileLine, c.HasFileLine) << ", по расчету "
          << Quoted(c.ExpectedLine, c.HasExpectedLine) << '\n';
      return ExitStoppedOnInput;
    case ReportVerdict::NotAReport:
      break;
  }
  out << file << ": не отчет этой программы: " << c.Reason << '\n';
  return ExitStoppedOnInput;
}

int RunCheck(const std::vector<std::string>& files, std::ostream& out) {
  int status = ExitReportWritten;
  // The highest status wins, so files ending in 0, 3 and 1 give 3; an empty list gives 0.
  for (const std::string& file : files) status = std::max(status, CheckOneFile(file, out));
  return status;
}
