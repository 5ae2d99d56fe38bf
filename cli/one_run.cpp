/*
 * Carries out one student's run: the calculation changes the form texts, the optional combinations
 * file follows, the result is printed as text or JSON, and diagrams come last. The extra files
 * depend on a written report, and a failure in either raises the exit status.
 */
#include "cli/one_run.h"

#include "cli/box_fields.h"
#include "cli/run_json.h"
#include "combinations/combinations_file.h"
#include "diagrams/diagram_files.h"

int ExitStatusFor(RunEnd end) {
  switch (end) {
    case RunEnd::ReportWritten:
      return ExitReportWritten;
    case RunEnd::FileNotWritten:
      return ExitFileNotWritten;
    case RunEnd::StoppedOnInput:
      break;
  }
  return ExitStoppedOnInput;
}

// The caption of Label25, the replaced box texts, then the lines drawn on the window.
static void PrintWindowState(const FormTexts& before, const FormTexts& after, std::ostream& out) {
  out << after.Label25 << '\n';
  for (const ChangedBox& box : ListChangedBoxes(before, after))
    out << box.Key << ": " << box.Text << '\n';
  for (const std::string& line : after.SurfaceLines) out << line << '\n';
}

int RunOneStudent(FormTexts form, const std::filesystem::path& directory, bool json,
                  std::ostream& out, const std::optional<std::filesystem::path>& diagrams,
                  bool combinations) {
  // RunCalculation changes form in place; this copy is what the changed boxes are found against.
  const FormTexts before = form;
  const RunOutcome outcome = RunCalculation(form, directory);
  int status = ExitStatusFor(outcome.End);
  std::string combinationsCaption;
  if (combinations && outcome.End == RunEnd::ReportWritten &&
      !SaveCombinationsFile(outcome, directory, combinationsCaption))
    status = ExitFileNotWritten;
  if (json) {
    nlohmann::ordered_json run = BuildRunJson(before, form, outcome);
    if (!combinationsCaption.empty())
      run["combinations_file"] = {{"written", status != ExitFileNotWritten},
                                  {"caption", combinationsCaption}};
    out << DumpRunJson(run) << '\n';
  } else {
    PrintWindowState(before, form, out);
    if (!combinationsCaption.empty()) out << combinationsCaption << '\n';
  }
  if (!diagrams || outcome.End != RunEnd::ReportWritten) return status;
  const DiagramFiles files = WriteDiagramFiles(outcome, *diagrams);
  // With JSON the output must remain one object, so a diagram failure shows only in the exit
  // status.
  if (!json) {
    for (const std::string& name : files.Written) out << "Эпюры: " << name << '\n';
    if (!files.Failure.empty()) out << files.Failure << '\n';
  }
  // Diagrams that succeed keep the earlier status, so a failed combinations file still ends in 3.
  return files.Failure.empty() ? status : ExitFileNotWritten;
}
