/*
 * Carries out one calculation and turns its outcome into text and an exit status. RunOneStudent
 * runs the calculation, saves the extra files asked for and only then writes to `out`, since the
 * JSON object and the plain text both tell how each save went. Diagrams come last and need a
 * written report too. Whichever step fails to write a file, the status returned becomes
 * ExitFileNotWritten.
 */
#include "ui/cli/one_run.h"

#include "ui/cli/box_fields.h"
#include "ui/cli/run_json.h"
#include "diagrams/diagram_files.h"

int ExitStatusFor(RunEnd end) {
  switch (end) {
    case RunEnd::ReportWritten:
      return ExitSuccess;
    case RunEnd::FileNotWritten:
      return ExitFileNotWritten;
    case RunEnd::StoppedOnInput:
      break;
  }
  // Reached for StoppedOnInput and for a value outside the enumerators, so every path returns a
  // status.
  return ExitStoppedOnInput;
}

// The caption of Label25, the replaced box texts, then the lines drawn on the window.
static void PrintWindowState(const FormTexts& before, const FormTexts& after, std::string& out) {
  out.append(after.Label25) += '\n';
  for (const ChangedBox& box : ListChangedBoxes(before, after))
    out.append(box.Key).append(": ").append(box.Text) += '\n';
  for (const std::string& line : after.SurfaceLines) out.append(line) += '\n';
}

int RunOneStudent(FormTexts form, const std::filesystem::path& directory,
                  const OneRunOptions& options, std::string& out, std::string& warnings) {
  // The calculation works on `form` itself, so this copy is what the replaced boxes are later
  // found against.
  const FormTexts before = form;
  const RunOutcome outcome = RunCalculation(form, directory);
  for (const std::string& note : outcome.Notes) warnings.append(note) += '\n';
  const std::optional<LinkStiffness> links = CheckRunLinks(outcome);
  if (links && links->Warns) warnings.append(links->Warning) += '\n';
  const std::string linkWarning = links ? links->Warning : std::string();
  // The files beside the report go with a report that was written, never in place of one.
  const bool written = outcome.End == RunEnd::ReportWritten;
  int status = ExitStatusFor(outcome.End);
  // Rows that are not asked for keep an empty entry here, which is why both output branches repeat
  // the test of `Beside` and `written`.
  std::array<SavedFile, OutputFiles.size()> beside;
  for (std::size_t row = 0; row < OutputFiles.size(); ++row)
    if (options.Beside[row] && written) {
      beside[row] = OutputFiles[row].Write(outcome.Input, outcome.Solution, options.Rules,
                                           linkWarning, directory);
      // The loop goes on after a failed save, so the other files still get their turn.
      if (!beside[row].Written) status = ExitFileNotWritten;
    }
  if (options.Json) {
    JsonWriter w{out};
    BeginObject(w);
    WriteRunMembers(w, before, form, outcome, written, links, options.Rules);
    for (std::size_t row = 0; row < OutputFiles.size(); ++row) {
      if (!options.Beside[row] || !written) continue;
      const SavedFile& saved = beside[row];
      WriteKey(w, OutputKey(OutputFiles[row]) + "_file");
      BeginObject(w);
      if (OutputFiles[row].JsonNamesFile) WriteMember(w, "file", saved.FileName);
      WriteMember(w, "written", saved.Written);
      WriteMember(w, "caption", saved.Message);
      EndObject(w);
    }
    EndObject(w);
    out += '\n';
  } else {
    PrintWindowState(before, form, out);
    for (std::size_t row = 0; row < OutputFiles.size(); ++row)
      if (options.Beside[row] && written) out.append(beside[row].Message) += '\n';
  }
  // Without a written report this returns the run's own status, 1 or 3, and draws nothing.
  if (!options.Diagrams || !written) return status;
  const DiagramFiles files =
      WriteDiagramFiles(outcome.Input, outcome.Solution, linkWarning, *options.Diagrams);
  if (!options.Json) {
    for (const std::string& name : files.Written) out.append("Эпюры: ").append(name) += '\n';
    if (!files.Failure.empty()) out.append(files.Failure) += '\n';
  }
  return files.Failure.empty() ? status : ExitFileNotWritten;
}
