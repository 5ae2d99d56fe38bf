#include "ui/cli/batch_run.h"

#include <unistd.h>

#include <algorithm>
#include <array>

#include "ui/cli/batch_summary.h"
#include "ui/cli/box_fields.h"
#include "files/error_text.h"
#include "files/file_read.h"
#include "ui/cli/one_run.h"
#include "ui/cli/run_json.h"
#include "ui/cli/written_names.h"
#include "files/pending_file.h"
#include "files/utf8_path.h"
#include "group_file/group_file.h"
#include "report/visible_text.h"
#include "rigid_links/link_stiffness.h"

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

// The summary sheet on its way to disk: rows gather in Bytes and go to the temporary file a
// block at a time, so the whole sheet is never held.
struct SummaryOnDisk {
  bool Asked = false;
  PendingFile Pending;
  bool Failed = false;  // said at the end, after the rows, where the sheet would have been done
  std::string Bytes;
};

// What a group run keeps from row to row: nothing of a row once it is done but its report's name.
struct BatchState {
  WrittenNames Written;             // report file name -> row that wrote it
  std::array<unsigned, 5> Count{};  // rows by RowEnd
  SummaryOnDisk Summary;
  bool EncodingSaid = false;
  bool DecimalCommaSaid = false;
  int Status = ExitSuccess;
};

// A column the file lacks leaves its box as a new window has it.
static FormTexts FillForm(const GroupFile& file, GroupRow& row) {
  FormTexts form = InitialFormTexts();
  for (std::size_t k = 0; k < file.Columns.size(); ++k)
    for (const BoxField& f : BoxFields)
      if (f.Key == file.Columns[k]) form.Text[f.Box] = std::move(row.Cells[k]);
  return form;
}

static int ExitStatusOf(RowEnd end) {
  switch (end) {
    case RowEnd::Written:
      return ExitSuccess;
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

static void CountRow(BatchState& state, RowEnd end) {
  ++state.Count[static_cast<std::size_t>(end)];
  // 0 < 1 < 3: the larger status is the graver one.
  state.Status = std::max(state.Status, ExitStatusOf(end));
}

static void PrintUnreadable(const GroupRow& row, bool json, std::ostream& out) {
  const std::string message = "строка не прочитана: " + row.Fault;
  if (json) {
    std::string text;
    JsonWriter w{text};
    BeginObject(w);
    WriteMember(w, "line", row.Line);
    WriteMember(w, "outcome", RowEndKey(RowEnd::Unreadable));
    WriteMember(w, "caption", message);
    EndObject(w);
    out << text << '\n';
  } else {
    out << row.Line << ": " << message << '\n';
  }
}

// The row's text lines: the report's name or the caption that stopped it, and the boxes found
// empty, as one student's run names them.
static void PrintRow(unsigned line, const std::string& message,
                     const std::vector<std::string_view>& emptyBoxes, std::ostream& out) {
  out << line << ": " << message << '\n';
  for (std::string_view box : emptyBoxes) out << line << ": " << box << ": " << NoValueMark << '\n';
}

// The boxes a stopped row's run marked «Нет значения».
static std::vector<std::string_view> ListEmptyBoxes(RowEnd end, const FormTexts& before,
                                                    const FormTexts& after) {
  std::vector<std::string_view> boxes;
  if (end != RowEnd::StoppedOnInput) return boxes;
  for (const ChangedBox& box : ListChangedBoxes(before, after))
    if (box.Text == NoValueMark) boxes.push_back(box.Key);
  return boxes;
}

// A row whose report would replace one written earlier in this batch is computed in memory
// only, which tells a clash from the row's own reason to stop.
static RowEnd RunRow(FormTexts& form, unsigned line, const std::filesystem::path& directory,
                     BatchState& state, RunOutcome& outcome, std::string& message,
                     unsigned& earlierRow) {
  earlierRow = FindWrittenName(state.Written, ReportFileName(form.Text[1], form.Text[2]));
  if (earlierRow != 0) {
    ReportFile inMemory;
    outcome = RunCalculationInMemory(form, inMemory);
    if (outcome.End != RunEnd::ReportWritten) {
      message = form.Label25;
      return RowEnd::StoppedOnInput;
    }
    message = "совпадает с именем отчета строки " + std::to_string(earlierRow) +
              ", не записан: " + outcome.FileName;
    return RowEnd::Clash;
  }
  outcome = RunCalculation(form, directory);
  message = form.Label25;
  if (outcome.End == RunEnd::FileNotWritten) return RowEnd::NotWritten;
  if (outcome.End == RunEnd::StoppedOnInput) return RowEnd::StoppedOnInput;
  AddWrittenName(state.Written, outcome.FileName, line);
  message = outcome.FileName;
  return RowEnd::Written;
}

// Summary rows go to disk a block at a time; a failed write is said at the end. A summary that
// goes into standard output itself (/dev/stdout) comes after the lines printed before it.
static void AddSummaryRow(SummaryOnDisk& summary, const SheetRow& row, std::ostream& out) {
  if (!summary.Asked || summary.Failed) return;
  AppendSheetRow(summary.Bytes, row);
  if (summary.Bytes.size() < (64u << 10)) return;
  if (summary.Pending.Direct) out.flush();
  summary.Failed = !WritePendingFile(summary.Pending, summary.Bytes);
  summary.Bytes.clear();
}

// Said once, when the first row shows it.
static void SayWhatTheFileIs(const GroupFile& file, const BatchRequest& request, BatchState& state,
                             std::ostream& err) {
  if (file.Encoding == GroupEncoding::Windows1251 && !state.EncodingSaid) {
    state.EncodingSaid = true;
    err << "karkas-cli: " << VisibleText(request.GroupFile)
        << ": файл не в UTF-8, прочитан в кодировке Windows-1251\n";
  }
  if (file.DecimalCommaRead && !state.DecimalCommaSaid) {
    state.DecimalCommaSaid = true;
    err << "karkas-cli: " << VisibleText(request.GroupFile)
        << (file.Separator == ';' ? ": поля разделены точкой с запятой"
                                  : ": поля разделены знаком табуляции")
        << ", и запятая в числах читается как десятичная точка "
           "(\"12,5\" - это 12.5)\n";
  }
}

static void RunGroupRow(const GroupFile& file, GroupRow& row, const BatchRequest& request,
                        BatchState& state, std::ostream& out, std::ostream& err) {
  if (!row.Fault.empty()) {
    PrintUnreadable(row, request.Json, out);
    CountRow(state, RowEnd::Unreadable);
    AddSummaryRow(state.Summary,
                  SummaryRow(row.Line, "", "", RowEnd::Unreadable,
                             "строка не прочитана: " + row.Fault, {}, RunOutcome{}),
                  out);
    return;
  }
  const FormTexts before = FillForm(file, row);
  FormTexts form = before;
  RunOutcome outcome;
  std::string message;
  unsigned earlierRow = 0;
  const RowEnd end = RunRow(form, row.Line, request.Directory, state, outcome, message, earlierRow);
  CountRow(state, end);
  for (const std::string& note : outcome.Notes) err << row.Line << ": " << note << '\n';
  const std::optional<LinkStiffness> links = CheckRunLinks(outcome);
  if (links && links->Warns) err << row.Line << ": " << links->Warning << '\n';
  const std::vector<std::string_view> emptyBoxes = ListEmptyBoxes(end, before, form);
  if (request.Json) {
    std::string text;
    JsonWriter w{text};
    BeginObject(w);
    WriteMember(w, "line", row.Line);
    WriteMember(w, "outcome", RowEndKey(end));
    if (end == RowEnd::Clash) WriteMember(w, "clash_with_line", earlierRow);
    // A clashing row's report was only computed.
    WriteRunMembers(w, before, form, outcome, end == RowEnd::Written, links, request.Rules);
    EndObject(w);
    out << text << '\n';
  } else {
    PrintRow(row.Line, message, emptyBoxes, out);
  }
  // A written row's file name has a column of its own.
  AddSummaryRow(state.Summary,
                SummaryRow(row.Line, before.Text[1], before.Text[2], end,
                           end == RowEnd::Written ? "" : message, emptyBoxes, outcome),
                out);
}

static void PrintCount(const BatchState& state, bool json, std::ostream& out) {
  const auto n = [&](RowEnd end) { return state.Count[static_cast<std::size_t>(end)]; };
  const unsigned stopped = n(RowEnd::StoppedOnInput) + n(RowEnd::Unreadable);
  if (json) {
    std::string text;
    JsonWriter w{text};
    BeginObject(w);
    WriteKey(w, "summary");
    BeginObject(w);
    WriteMember(w, "written", n(RowEnd::Written));
    WriteMember(w, "stopped_on_input", stopped);
    WriteMember(w, "not_written", n(RowEnd::NotWritten));
    WriteMember(w, "clash", n(RowEnd::Clash));
    EndObject(w);
    EndObject(w);
    out << text << '\n';
    return;
  }
  out << "Итого: записано " << n(RowEnd::Written) << ", остановлено на исходных данных " << stopped
      << ", не записано " << n(RowEnd::NotWritten) << ", совпадений имен " << n(RowEnd::Clash)
      << ".\n";
}

// The summary goes where the reports go: written whole or not at all. Its temporary file is
// made before the first row, so the rows go into it as they are done.
static void OpenSummary(const std::string& path, SummaryOnDisk& summary) {
  summary.Asked = true;
  const std::filesystem::path file = PathFromUtf8(path);
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  summary.Failed = !OpenPendingFile(folder, Utf8FromPath(file.filename()), summary.Pending);
  summary.Bytes = SheetStart;
  AppendSheetRow(summary.Bytes, SummaryHeader());
}

// The row whose report this run wrote under the summary's own path, or 0: the summary does not
// replace it.
static unsigned ReportUnderSummary(const std::string& path, const SummaryOnDisk& summary,
                                   const BatchRequest& request, const WrittenNames& written) {
  if (summary.Failed || summary.Pending.Direct) return 0;
  const std::filesystem::path file = PathFromUtf8(path);
  std::error_code ec;
  const bool sameFolder = std::filesystem::equivalent(
      file.has_parent_path() ? file.parent_path() : ".", request.Directory, ec);
  return sameFolder ? FindWrittenName(written, Utf8FromPath(file.filename())) : 0;
}

// Said as a whole file's save says it: a failure, or a warning of one after the sheet had its
// name.
static bool CloseSummary(const BatchRequest& request, BatchState& state, std::ostream& out,
                         std::ostream& err) {
  const std::string& path = request.SummaryFile;
  SummaryOnDisk& summary = state.Summary;
  const std::string shown = VisibleText(path);
  if (const unsigned row = ReportUnderSummary(path, summary, request, state.Written); row != 0) {
    DiscardPendingFile(summary.Pending);
    err << "karkas-cli: Файл сводки " << shown << " не записан: под этим именем записан отчет "
        << "строки " << row << " этого же запуска, и сводка не заменяет его.\n";
    return false;
  }
  if (summary.Pending.Direct) out.flush();
  if (!summary.Failed && CommitPendingFile(summary.Pending, summary.Bytes)) {
    if (summary.Pending.LateError != 0)
      err << "karkas-cli: "
          << WithLateError(
                 "Сформирован файл " + VisibleText(Utf8FromPath(PathFromUtf8(path).filename())),
                 summary.Pending)
          << '\n';
    return true;
  }
  err << "karkas-cli: "
      << FileFailureMessage(summary.Pending, "Файл сводки " + shown,
                            {"папка сводки", "в папку сводки"})
      << '\n';
  return false;
}

// The folder is the same for every row: checked once, it fails once.
static bool CheckReportFolder(const std::filesystem::path& directory, std::ostream& err) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(directory, ec);
  std::string problem;
  if (status.type() == std::filesystem::file_type::not_found)
    problem = " не найдена";
  else if (ec)
#ifdef _WIN32
    problem = " не найдена";
#else
    problem = " не открывается: " + ErrnoText(ec.value());
#endif
  else if (status.type() != std::filesystem::file_type::directory)
    problem = " указана путем к файлу, а не к папке";
#ifndef _WIN32
  // Windows' read-only mark on a folder does not stop writing: each row tells for itself.
  else if (access(directory.c_str(), W_OK | X_OK) != 0)
    problem = errno == EROFS ? " на диске, доступном только для чтения" : " закрыта для записи";
#endif
  if (problem.empty()) return true;
  err << "karkas-cli: папка для отчетов " << VisibleText(Utf8FromPath(directory)) << problem
      << "; ни одна строка не рассчитана\n";
  return false;
}

// The rows as they are read: each report and summary row written before the next row is read.
static int RunOpenedGroup(GroupFile& file, const BatchRequest& request,
                          const std::string& readProblem, std::ostream& out, std::ostream& err) {
  const std::string group = VisibleText(request.GroupFile);
  if (!file.Fault.empty()) {
    // A file cut short by a read error is said as that, not as the fault it then seems to
    // have; a file that cannot be read is no fault of the command line.
    err << "karkas-cli: " << group << ": " << (file.ReadFailed ? readProblem : file.Fault) << '\n';
    return file.ReadFailed ? ExitFileNotWritten : ExitUsage;
  }
  BatchState state;
  SayWhatTheFileIs(file, request, state, err);
  if (!CheckReportFolder(request.Directory, err)) return ExitFileNotWritten;

  if (!request.SummaryFile.empty()) OpenSummary(request.SummaryFile, state.Summary);
  GroupRow row;
  while (ReadGroupRow(file, row)) {
    SayWhatTheFileIs(file, request, state, err);
    RunGroupRow(file, row, request, state, out, err);
    // The JSON is what a script reads of the run: once standard output fails, no row more is
    // computed for nobody to read, nor written without a word of it reaching the script.
    if (request.Json && !out.good()) {
      err << "karkas-cli: " << group << ": стандартный вывод не записан; строки после строки "
          << row.Line << " не рассчитаны\n";
      state.Status = std::max(state.Status, ExitFileNotWritten);
      break;
    }
  }
  if (file.ReadFailed) {
    // The rows after the failure were not run: the run cannot say it did the whole group.
    err << "karkas-cli: " << group << ": " << readProblem << "; строки после строки "
        << file.LastLine << " не рассчитаны\n";
    state.Status = std::max(state.Status, ExitFileNotWritten);
  }
  PrintCount(state, request.Json, out);
  if (state.Summary.Asked && !CloseSummary(request, state, out, err))
    state.Status = ExitFileNotWritten;
  return state.Status;
}

int RunBatch(const BatchRequest& request, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  if (!request.SummaryFile.empty() &&
      std::filesystem::equivalent(PathFromUtf8(request.SummaryFile),
                                  PathFromUtf8(request.GroupFile), ec)) {
    err << "karkas-cli: --summary называет сам файл группы " << VisibleText(request.GroupFile)
        << ", а сводка не заменяет его\n";
    return ExitUsage;
  }
  std::string problem;
  const int fd = OpenFileToRead(request.GroupFile, problem);
  if (fd < 0) {
    err << "karkas-cli: " << VisibleText(request.GroupFile) << ": " << problem << '\n';
    return ExitUsage;
  }
  GroupFile file = OpenGroupFile(
      [&](char* buffer, std::size_t size) { return ReadFileBytes(fd, buffer, size, problem); },
      [&] { return RewindFile(fd, problem); }, ColumnNames, NumberColumnNames);
  const int status = RunOpenedGroup(file, request, problem, out, err);
  close(fd);
  return status;
}
