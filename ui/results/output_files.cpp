/*
 * Holds the table that ties each output of a press to its page and, where it has them, its file
 * name, text and writer. Text and writer are called through pointers with one signature for all
 * rows, to which the two trace functions adapt the trace code. The table keeps nothing of a press:
 * inputs, solution, rules and warning come in with each call.
 */
#include "ui/results/output_files.h"

#include "combinations/combinations_file.h"
#include "files/pending_file.h"
#include "files/report_text.h"
#include "method_checks/trace_content.h"
#include "method_checks/trace_file.h"

std::filesystem::path ReportPath(const ResultsInput& press) {
  return FilePathIn(press.Directory, press.Outcome.FileName);
}

// The trace and the table of design forces carry the links' warning at their head.
static std::string TraceText(const FrameInput& in, const FrameSolution& solution,
                             const CombinationRules&, std::string_view linkWarning) {
  return ReportBytesAsText(RenderTrace(in, solution, linkWarning));
}

static SavedFile WriteTrace(const FrameInput& in, const FrameSolution& solution,
                            const CombinationRules&, std::string_view linkWarning,
                            const std::filesystem::path& directory) {
  return SaveTrace(in, solution, linkWarning, directory);
}

// The order must match ReportOutput to TraceOutput, which index this array. Text and Write stay
// null in the first two rows.
const std::array<OutputFile, 4> OutputFiles = {{
    {.Name = "Report",
     .Page = "Отчет",
     .PathCaption = "Файл отчета:",
     .Shows = OutputPage::Report,
     .FileName = ReportFileName},
    {.Name = "Diagrams", .Page = "Эпюры", .PathCaption = {}, .Shows = OutputPage::CaseSheets},
    {.Name = "Combinations",
     .Page = "Сочетания",
     .PathCaption = "Файл сочетаний:",
     .Shows = OutputPage::FileText,
     .FileName = CombinationsFileName,
     .Text = CombinationsText,
     .Write = SaveCombinationsFile,
     .TakesRules = true},
    {.Name = "Trace",
     .Page = "Ход расчета",
     .PathCaption = "Файл хода расчета:",
     .Shows = OutputPage::FileText,
     .FileName = TraceFileName,
     .Text = TraceText,
     .Write = WriteTrace,
     .JsonNamesFile = true},
}};

std::string OutputKey(const OutputFile& file) {
  std::string key(file.Name);
  // Only a first letter from A to Z changes: "Trace" gives "trace".
  if (!key.empty() && key[0] >= 'A' && key[0] <= 'Z') key[0] = char(key[0] - 'A' + 'a');
  return key;
}
