#include "cli/batch_run.h"

#include <stdlib.h>

#include <algorithm>
#include <map>
#include <system_error>
#include <tuple>

#define CSV_IO_NO_THREAD  // a group file is small: no reader thread
// The reader copies file names with strncpy into fixed buffers, which it terminates itself.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-truncation"
#include <libfccp/csv.h>
#pragma GCC diagnostic pop

#include "cli/box_fields.h"
#include "cli/one_run.h"

// Box texts are taken exactly as typed, so nothing is trimmed. A quoted field may hold commas
// and doubled quotes but no line break (every box is single-line); blank lines are skipped.
using GroupReader =
    io::CSVReader<BoxFields.size(), io::trim_chars<>, io::double_quote_escape<',', '"'>,
                  io::throw_on_overflow, io::empty_line_comment>;
using RowCells = std::array<std::string, BoxFields.size()>;

struct BatchState {
  std::array<bool, BoxFields.size()> Present{};  // which columns the header names
  std::map<std::string, unsigned> Written;       // report file name -> row that wrote it
  std::filesystem::path Scratch;                 // where a clashing row is run, once needed
};

// An unknown or doubled column is refused: symbols are case-sensitive, and a column "dmax"
// silently read as missing would fail every row for a reason nobody sees.
static void ReadHeader(GroupReader& reader, BatchState& state) {
  std::apply(
      [&](const auto&... f) {
        reader.read_header(io::ignore_missing_column, std::string(f.Key)...);
      },
      BoxFields);
  for (std::size_t i = 0; i < BoxFields.size(); ++i)
    state.Present[i] = reader.has_column(std::string(BoxFields[i].Key));
}

static bool ReadRow(GroupReader& reader, RowCells& cells) {
  return std::apply([&](auto&... c) { return reader.read_row(c...); }, cells);
}

// A column the file lacks leaves its box as a new window has it.
static FormTexts FillForm(const RowCells& cells, const BatchState& state) {
  FormTexts form = InitialFormTexts();
  for (std::size_t i = 0; i < BoxFields.size(); ++i)
    if (state.Present[i]) form.Text[BoxFields[i].Box] = cells[i];
  return form;
}

static bool MakeScratchDirectory(std::filesystem::path& scratch) {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "karkas-cli-XXXXXX").string();
  if (ec || mkdtemp(pattern.data()) == nullptr) return false;
  scratch = pattern;
  return true;
}

// A row whose report would replace one written earlier in this batch is run in a private
// directory instead: whether it would write at all decides between a clash and its own caption.
static int RunClashingRow(FormTexts& form, unsigned row, unsigned earlier, BatchState& state,
                          std::ostream& out) {
  if (state.Scratch.empty() && !MakeScratchDirectory(state.Scratch)) {
    out << row << ": not checked (no temporary directory): same file name as row " << earlier
        << '\n';
    return ExitFileNotWritten;
  }
  const RunOutcome outcome = RunCalculation(form, state.Scratch);
  if (outcome.End != RunEnd::ReportWritten) {
    out << row << ": " << form.Label25 << '\n';
    return ExitStatusFor(outcome.End);
  }
  out << row << ": clash with row " << earlier << ", not written: " << outcome.FileName << '\n';
  return ExitStoppedOnInput;
}

static int RunRow(FormTexts form, unsigned row, const std::filesystem::path& directory,
                  BatchState& state, std::ostream& out) {
  // The file name is known before the run, from the name and group alone.
  const auto earlier = state.Written.find(ReportFileName(form.Text[1], form.Text[2]));
  if (earlier != state.Written.end()) return RunClashingRow(form, row, earlier->second, state, out);
  const RunOutcome outcome = RunCalculation(form, directory);
  if (outcome.End != RunEnd::ReportWritten) {
    out << row << ": " << form.Label25 << '\n';
    return ExitStatusFor(outcome.End);
  }
  state.Written.emplace(outcome.FileName, row);
  out << row << ": " << outcome.FileName << '\n';
  return ExitReportWritten;
}

int RunBatch(const std::string& csvPath, const std::filesystem::path& directory, std::ostream& out,
             std::ostream& err) {
  BatchState state;
  int status = ExitReportWritten;
  try {
    GroupReader reader(csvPath);
    ReadHeader(reader, state);
    for (;;) {
      RowCells cells;
      try {
        if (!ReadRow(reader, cells)) break;
      } catch (const io::error::line_length_limit_exceeded&) {
        throw;  // the reader cannot step over such a line: the file is not a group's CSV
      } catch (const io::error::base& e) {
        // Only this row is lost; the reader is already at the next line.
        out << reader.get_file_line() << ": unreadable row: " << e.what() << '\n';
        status = std::max(status, ExitStoppedOnInput);
        continue;
      }
      // 0 < 1 < 3: the larger status is the graver one.
      status = std::max(
          status, RunRow(FillForm(cells, state), reader.get_file_line(), directory, state, out));
    }
  } catch (const io::error::base& e) {
    err << "karkas-cli: " << e.what() << '\n';
    status = ExitUsage;
  }
  if (!state.Scratch.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(state.Scratch, ec);
  }
  return status;
}
