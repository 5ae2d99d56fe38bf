/*
 * Works through a group file row by row: each row is turned into a filled form, run, and reported
 * on one output stream, while warnings and refusals go to another. RunBatch makes the checks that
 * can refuse the whole batch, then RunRows sends each readable row through FillForm and RunRow.
 * One BatchState passes through all rows and gathers the file names taken, the counts, the summary
 * rows and the exit status. Rows must run in file order, because a row clashes only with rows
 * before it. Totals and the optional summary sheet come last.
 */
#include "cli/batch_run.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <map>

#include "cli/batch_summary.h"
#include "cli/box_fields.h"
#include "cli/file_read.h"
#include "cli/one_run.h"
#include "cli/run_json.h"
#include "group_file/group_file.h"
#include "files/saved_file.h"
#include "files/utf8_path.h"
#include "rigid_links/link_stiffness.h"

// Built from BoxFields at compile time, so the names given to ReadGroupFile are the very keys
// FillForm looks for. A list typed separately could drift, and FillForm passes over a column it
// cannot match without a word.
static constexpr auto ColumnNames = [] {
  std::array<std::string_view, BoxFields.size()> names{};
  for (std::size_t i = 0; i < BoxFields.size(); ++i) names[i] = BoxFields[i].Key;
  return names;
}();
static constexpr auto NumberColumnNames = [] {
  std::array<std::string_view, NumberBoxes.size()> names{};
  for (std::size_t i = 0; i < NumberBoxes.size(); ++i) names[i] = NumberBoxes[i].Symbol;
  return names;
}();

struct BatchState {
  std::map<std::string, unsigned> Written;  // report file name -> row that wrote it
  // The RowEnd value itself is the index, so an enumerator with a value of 5 or more would write
  // past the end.
  std::array<unsigned, 5> Count{};          // rows by RowEnd
  std::vector<SheetRow> Summary;
  int Status = ExitReportWritten;
};

// A column the file lacks leaves its box as a new window has it.
static FormTexts FillForm(const GroupFile& file, const GroupRow& row) {
  FormTexts form = InitialFormTexts();
  // Cells are taken by column position, so a row needs a cell for every column of the file;
  // RunRows brings only rows without a Fault here.
  for (std::size_t k = 0; k < file.Columns.size(); ++k)
    for (const BoxField& f : BoxFields)
      if (f.Key == file.Columns[k]) form.Text[f.Box] = row.Cells[k];
  return form;
}

// Neither this switch nor the one in RowEndKey has a default, so a compiler can warn when a new
// RowEnd is left out.
static int ExitStatusOf(RowEnd end) {
  switch (end) {
    case RowEnd::Written:
      return ExitReportWritten;
    case RowEnd::NotWritten:
      return ExitFileNotWritten;
    case RowEnd::StoppedOnInput:
    case RowEnd::Clash:
    case RowEnd::Unreadable:
      break;
  }
  return ExitStoppedOnInput;
}

static const char* RowEndKey(RowEnd end) {
  switch (end) {
    case RowEnd::Written:
      return "written";
    case RowEnd::StoppedOnInput:
      return "stopped_on_input";
    case RowEnd::NotWritten:
      return "not_written";
    case RowEnd::Clash:
      return "clash";
    case RowEnd::Unreadable:
      break;
  }
  return "unreadable";
}

// The status never goes back down: a stopped row followed by a written one still leaves the batch
// at ExitStoppedOnInput.
static void CountRow(BatchState& state, RowEnd end) {
  ++state.Count[static_cast<std::size_t>(end)];
  // 0 < 1 < 3: the larger status is the graver one.
  state.Status = std::max(state.Status, ExitStatusOf(end));
}

static void PrintUnreadable(const GroupRow& row, bool json, std::ostream& out) {
  const std::string message = "строка не прочитана: " + row.Fault;
  if (json)
    out << DumpRunJson({{"line", row.Line}, {"outcome", RowEndKey(RowEnd::Unreadable)},
                        {"caption", message}})
        << '\n';
  else
    out << row.Line << ": " << message << '\n';
}

// The row's text lines: the report's name or the caption that stopped it, and the boxes found
// empty, as one student's run names them.
static void PrintRow(unsigned line, RowEnd end, const std::string& message,
                     const FormTexts& before, const FormTexts& after, std::ostream& out) {
  out << line << ": " << message << '\n';
  if (end != RowEnd::StoppedOnInput) return;
  // Only boxes that the run itself changed to NoValueMark are named, which is why the texts from
  // before the run are needed.
  for (const ChangedBox& box : ListChangedBoxes(before, after))
    if (box.Text == NoValueMark) out << line << ": " << box.Key << ": " << box.Text << '\n';
}

// A row whose report would replace one written earlier in this batch is computed in memory
// only, which tells a clash from the row's own reason to stop.
static RowEnd RunRow(FormTexts& form, unsigned line,
                     const std::filesystem::path& directory, BatchState& state,
                     RunOutcome& outcome, std::string& message, unsigned& earlierRow) {
  // The lookup relies on ReportFileName of boxes 1 and 2 giving the same name as outcome.FileName,
  // the key stored below.
  const auto earlier = state.Written.find(ReportFileName(form.Text[1], form.Text[2]));
  if (earlier != state.Written.end()) {
    ReportFile inMemory;
    outcome = RunCalculationInMemory(form, inMemory);
    if (outcome.End != RunEnd::ReportWritten) {
      message = form.Label25;
      return RowEnd::StoppedOnInput;
    }
    // A clashing row is not stored, so if rows 2, 5 and 7 share a name and row 2 was written, both
    // 5 and 7 point to row 2.
    earlierRow = earlier->second;
    message = "совпадает с именем отчета строки " + std::to_string(earlierRow) +
              ", не записан: " + outcome.FileName;
    return RowEnd::Clash;
  }
  outcome = RunCalculation(form, directory);
  message = form.Label25;
  // These returns come before the name is recorded: a row that stopped or failed to write does not
  // reserve it, and a later row with the same name may still write its report.
  if (outcome.End == RunEnd::FileNotWritten) return RowEnd::NotWritten;
  if (outcome.End == RunEnd::StoppedOnInput) return RowEnd::StoppedOnInput;
  state.Written.emplace(outcome.FileName, line);
  message = outcome.FileName;
  return RowEnd::Written;
}

static void RunRows(const GroupFile& file, const BatchRequest& request, BatchState& state,
                    std::ostream& out, std::ostream& err) {
  for (const GroupRow& row : file.Rows) {
    if (!row.Fault.empty()) {
      PrintUnreadable(row, request.Json, out);
      CountRow(state, RowEnd::Unreadable);
      state.Summary.push_back(SummaryRow(row.Line, "", "", RowEnd::Unreadable,
                                         "строка не прочитана: " + row.Fault, RunOutcome{}));
      continue;
    }
    // Kept apart because the run works on the form in place; the JSON, the changed boxes and the
    // summary all need the texts as the file gave them.
    const FormTexts before = FillForm(file, row);
    FormTexts form = before;
    RunOutcome outcome;
    std::string message;
    unsigned earlierRow = 0;
    const RowEnd end =
        RunRow(form, row.Line, request.Directory, state, outcome, message, earlierRow);
    CountRow(state, end);
    // No cases means nothing was solved, so there are no links to check. The warning goes to err
    // and affects neither the row's outcome nor the exit status.
    if (!outcome.Solution.Cases.empty()) {
      const LinkStiffness links = CheckLinkStiffness(outcome.Input, outcome.Solution);
      if (links.Warns) err << row.Line << ": " << links.Warning << '\n';
    }
    if (request.Json) {
      nlohmann::ordered_json j = {{"line", row.Line}, {"outcome", RowEndKey(end)}};
      if (end == RowEnd::Clash) j["clash_with_line"] = earlierRow;
      j.update(BuildRunJson(before, form, outcome, request.Rules));
      // Must follow update, which overwrites equal keys: a clashing row's outcome ends as
      // ReportWritten although nothing reached the disk.
      j["written"] = end == RowEnd::Written;  // a clashing row's report was only computed
      out << DumpRunJson(j) << '\n';
    } else {
      PrintRow(row.Line, end, message, before, form, out);
    }
    // A written row's file name has a column of its own.
    state.Summary.push_back(SummaryRow(row.Line, before.Text[1], before.Text[2], end,
                                       end == RowEnd::Written ? "" : message, outcome));
  }
}

static void PrintCount(const BatchState& state, bool json, std::ostream& out) {
  const auto n = [&](RowEnd end) { return state.Count[static_cast<std::size_t>(end)]; };
  // Unreadable rows are counted as stopped, matching their shared exit status: 3 stopped and 2
  // unreadable rows print as 5.
  const unsigned stopped = n(RowEnd::StoppedOnInput) + n(RowEnd::Unreadable);
  if (json) {
    out << DumpRunJson({{"summary",
                         {{"written", n(RowEnd::Written)},
                          {"stopped_on_input", stopped},
                          {"not_written", n(RowEnd::NotWritten)},
                          {"clash", n(RowEnd::Clash)}}}})
        << '\n';
    return;
  }
  out << "Итого: записано " << n(RowEnd::Written) << ", остановлено на исходных данных "
      << stopped << ", не записано " << n(RowEnd::NotWritten) << ", совпадений имен "
      << n(RowEnd::Clash) << ".\n";
}

// The summary goes where the reports go: written whole or not at all.
static bool WriteSummary(const std::string& path, const std::vector<SheetRow>& rows,
                         std::ostream& err) {
  const std::filesystem::path file = PathFromUtf8(path);
  // A bare file name has an empty parent path, so the current folder stands in for it.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const SavedFile saved = SaveWholeFile(folder, Utf8FromPath(file.filename()),
                                        WriteSummarySheet(rows), "Файл сводки " + path,
                                        {"папка сводки", "в папку сводки"});
  // A warning is printed even when the file was written, but only Written decides the result.
  if (!saved.Written || saved.Warned) err << "karkas-cli: " << saved.Message << '\n';
  return saved.Written;
}

// The folder is the same for every row: checked once, it fails once.
static bool CheckReportFolder(const std::filesystem::path& directory, std::ostream& err) {
  // With an error code, a path that cannot be examined counts as not found instead of throwing.
  std::error_code ec;
  const char* problem = nullptr;
  if (!std::filesystem::is_directory(directory, ec)) problem = "не найдена";
#ifndef _WIN32
  // Windows' read-only mark on a folder does not stop writing: each row tells for itself.
  else if (access(directory.c_str(), W_OK | X_OK) != 0) problem = "закрыта для записи";
#endif
  if (problem == nullptr) return true;
  err << "karkas-cli: папка для отчетов " << Utf8FromPath(directory) << " " << problem
      << "; ни одна строка не рассчитана\n";
  return false;
}

int RunBatch(const BatchRequest& request, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // Compares the files themselves, not their spelling, so "./a.csv" and "a.csv" match. A summary
  // that does not exist yet only sets ec and gives false.
  if (!request.SummaryFile.empty() &&
      std::filesystem::equivalent(PathFromUtf8(request.SummaryFile),
                                  PathFromUtf8(request.GroupFile), ec)) {
    err << "karkas-cli: --summary называет сам файл группы " << request.GroupFile
        << ", а сводка не заменяет его\n";
    return ExitUsage;
  }
  std::string bytes, problem;
  if (!ReadFileStart(request.GroupFile, GroupFileLimit, bytes, problem)) {
    err << "karkas-cli: " << request.GroupFile << ": " << problem << '\n';
    return ExitUsage;
  }
  const GroupFile file = ReadGroupFile(bytes, ColumnNames, NumberColumnNames);
  // A Fault of the file refuses the whole batch before any row runs, whereas a row's Fault costs
  // only that row.
  if (!file.Fault.empty()) {
    err << "karkas-cli: " << request.GroupFile << ": " << file.Fault << '\n';
    return ExitUsage;
  }
  if (file.Encoding == GroupEncoding::Windows1251)
    err << "karkas-cli: " << request.GroupFile
        << ": файл не в UTF-8, прочитан в кодировке Windows-1251\n";
  if (file.DecimalCommaRead)
    err << "karkas-cli: " << request.GroupFile
        << (file.Separator == ';' ? ": поля разделены точкой с запятой"
                                  : ": поля разделены знаком табуляции")
        << ", и запятая в числах читается как десятичная точка "
           "(\"12,5\" - это 12.5)\n";
  if (!CheckReportFolder(request.Directory, err)) return ExitFileNotWritten;

  BatchState state;
  // The header has to go in before RunRows appends, as the sheet is written in this order.
  state.Summary.push_back(SummaryHeader());
  RunRows(file, request, state, out, err);
  PrintCount(state, request.Json, out);
  // Plain assignment cannot hide a graver row, since ExitFileNotWritten is already the highest
  // status a row can give. The reports written so far stay.
  if (!request.SummaryFile.empty() && !WriteSummary(request.SummaryFile, state.Summary, err))
    state.Status = ExitFileNotWritten;
  return state.Status;
}
