/*
 * Judges a set of report files against a table of variants and prints a verdict for each, then the
 * table rows no report matched, then totals. The table is read in full first, because every
 * verdict and the list of absent students depend on it. One pass over the reports marks the rows
 * they account for, and a second pass reports the unmarked ones. Both passes feed the same
 * counters and the same in-memory sheet, which is saved only at the end.
 */
#include "ui/cli/against_run.h"

#include <unistd.h>

#include <algorithm>
#include <array>

#include "files/file_read.h"
#include "files/saved_file.h"
#include "files/utf8_path.h"
#include "report/visible_text.h"
#include "ui/cli/one_run.h"
#include "ui/report_check/report_check.h"
#include "ui/variants/variant_check.h"

static bool ReadTable(const std::string& path, VariantTable& table, std::ostream& err) {
  std::string problem;
  const int fd = OpenFileToRead(path, problem);
  if (fd >= 0) {
    table = ReadVariantTable(
        [&](char* buffer, std::size_t size) { return ReadFileBytes(fd, buffer, size, problem); });
    close(fd);
  }
  // A read error may cut the table short and cause a fault of its own, so `problem`, filled
  // through the callback, is the one said when both are set.
  if (!problem.empty() || !table.Fault.empty()) {
    err << "karkas-cli: " << path << ": " << (problem.empty() ? table.Fault : problem) << '\n';
    return false;
  }
  // Row faults are not fatal: the remaining rows still serve as the table.
  for (const std::string& fault : table.RowFaults)
    err << "karkas-cli: " << path << ": " << fault << "; эта строка не учитывается\n";
  return true;
}

// A summary that would replace the variants file or a report is refused before any check.
static bool SummaryReplacesInput(const std::string& summary, const std::string& groupFile,
                                 const std::vector<std::string>& reports, std::ostream& err) {
  std::vector<std::string> inputs = reports;
  inputs.push_back(groupFile);
  for (const std::string& input : inputs) {
    std::error_code ec;
    // Compares the files themselves, so another spelling or a link is caught too. A summary that
    // does not exist yet gives false through `ec` instead of throwing.
    if (std::filesystem::equivalent(PathFromUtf8(summary), PathFromUtf8(input), ec)) {
      err << "karkas-cli: --summary называет сам файл " << input << ", а сводка не заменяет его\n";
      return true;
    }
  }
  return false;
}

static bool WriteSummary(const std::string& path, const std::string& bytes, std::ostream& err) {
  const std::filesystem::path file = PathFromUtf8(path);
  const SavedFile saved = SaveWholeFile(file.has_parent_path() ? file.parent_path() : ".",
                                        Utf8FromPath(file.filename()), bytes, "Файл сводки",
                                        {"папка сводки", "в папку сводки"});
  // A warning is printed even though the file was written, and does not make the save fail.
  if (!saved.Written || saved.Warned) err << "karkas-cli: " << saved.Message << '\n';
  return saved.Written;
}

int RunCheckAgainst(const std::vector<std::string>& reports, const std::string& groupFile,
                    const std::string& summaryFile, std::ostream& out, std::ostream& err) {
  if (!summaryFile.empty() && SummaryReplacesInput(summaryFile, groupFile, reports, err))
    return ExitUsage;
  VariantTable table;
  if (!ReadTable(groupFile, table, err)) return ExitUsage;

  std::string sheet(SheetStart);
  AppendSheetRow(sheet, CheckSheetHeader());
  // Indexed by verdict, so Missing has to stay the last enumerator.
  std::array<unsigned, std::size_t(VariantVerdict::Missing) + 1> count{};
  std::vector<bool> handedIn(table.Rows.size());
  int status = ExitSuccess;
  for (const std::string& file : reports) {
    std::string bytes, problem;
    VariantJudgement judged;
    if (ReadFileStart(file, ReportSizeLimit, bytes, problem)) {
      judged = JudgeVariantReport(bytes, table);
    } else {
      judged.Verdict = VariantVerdict::Unreadable;
      judged.Message = "не прочитан: " + problem;
    }
    // Rows are marked whatever the verdict, so a student whose report was judged wrong is not also
    // listed as absent.
    for (std::size_t row : judged.Rows) handedIn[row] = true;
    ++count[std::size_t(judged.Verdict)];
    // The gravest status wins: verdicts giving 0, 3, 1 in turn leave 3.
    status = std::max(status, judged.Verdict == VariantVerdict::Own          ? ExitSuccess
                              : judged.Verdict == VariantVerdict::Unreadable ? ExitFileNotWritten
                                                                             : ExitStoppedOnInput);
    // A handed-in file's lines go to a terminal: whatever they hold is shown, never obeyed.
    out << VisibleText(file + ": " + judged.Message) << '\n';
    AppendSheetRow(sheet, CheckSheetRow(file, judged, table));
  }
  // Absent students are counted and listed but leave the exit status alone.
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    if (handedIn[i]) continue;
    const VariantRow& row = table.Rows[i];
    ++count[std::size_t(VariantVerdict::Missing)];
    out << VisibleText("Отчета нет: " + row.Name + " гр " + row.Group + " (строка " +
                       std::to_string(row.Line) + " файла вариантов)")
        << '\n';
    AppendSheetRow(sheet, MissingSheetRow(row));
  }
  out << "Итого:";
  for (std::size_t v = 0; v < count.size(); ++v)
    out << (v == 0 ? " " : ", ") << VerdictWord(VariantVerdict(v)) << ' ' << count[v];
  out << ".\n";
  if (!summaryFile.empty() && !WriteSummary(summaryFile, sheet, err)) status = ExitFileNotWritten;
  return status;
}
