#pragma once

#include <string>
#include <string_view>

#include "ui/run/form_texts.h"

// The check of a report a student hands in: the inputs are recovered from the report itself
// (student line, input echo, load lines, whose print form keeps the typed digits), the run is
// repeated in memory, and its report is compared with the file byte for byte.

// LineEndsChanged: the file is the repeated run's report but for its line ends.
enum class ReportVerdict { Matches, Differs, LineEndsChanged, NotAReport };

struct ReportComparison {
  ReportVerdict Verdict = ReportVerdict::NotAReport;
  std::string Reason;  // NotAReport: why, in the user's words
  // Differs or LineEndsChanged: what became of the CR LF line ends, in the user's words
  // («концы строк изменены: ...»), or "" where the file kept them. A difference is then
  // found as if the file had kept them.
  std::string LineEnds;
  // Differs: the first byte that differs, as line and column (1-based; one byte per column in
  // Windows-1251), and that line in the file and in the repeated run, as UTF-8 without its
  // line end; a line the file or the run does not have is empty, with its Has... false.
  unsigned Line = 0, Column = 0;
  std::string FileLine, ExpectedLine;
  bool HasFileLine = true, HasExpectedLine = true;
};

ReportComparison CheckReport(std::string_view bytes);

// The comparison in the user's words: «совпадает с расчетом», where the file first differs
// from the repeated run, or why it is not a report of this program.
std::string DescribeComparison(const ReportComparison& comparison);

// The seventeen box texts a report was written from, recovered as the check recovers them
// (where the name could end in more than one place, the place whose repeated run comes
// closest to the file): `Comparison` says how the file compares with their run; for a file
// that is not a report, `Form` holds nothing.
struct RecoveredReport {
  ReportComparison Comparison;
  FormTexts Form;
};
RecoveredReport RecoverReport(std::string_view bytes);

// Larger than any report by far: a report has at most 76 lines of about a hundred characters.
inline constexpr std::size_t ReportSizeLimit = 1u << 20;
