#include "diagrams/diagram_files.h"

#include "diagrams/case_sheet.h"
#include "diagrams/sheet_svg.h"
#include "ui/run/report_on_disk.h"

CaseSource SourceOf(const RunOutcome& outcome, std::size_t index) {
  const CaseResult& r = outcome.Results.Cases.at(index);
  return {outcome.Input, outcome.Results.Table, r.Case, r.Moments, r.Forces};
}

std::string DiagramFileName(LoadCase c, std::string_view studentName, std::string_view groupName,
                            std::string_view extension) {
  return "Эпюры " + std::string(NamesOf(c).FileWords) + " " + std::string(studentName) + " гр " +
         std::string(groupName) + "." + std::string(extension);
}

DiagramFiles WriteDiagramFiles(const RunOutcome& outcome, const std::filesystem::path& directory) {
  DiagramFiles files;
  for (std::size_t i = 0; i < outcome.Results.Cases.size(); ++i) {
    const CaseSource source = SourceOf(outcome, i);
    const std::string name =
        DiagramFileName(source.Case, outcome.Input.StudentName, outcome.Input.GroupName, "svg");
    PendingReport file;
    if (!OpenPendingReport(directory, name, file) ||
        !CommitPendingReport(file, RenderSheetSvg(DrawCaseSheet(source)))) {
      files.Failure = FileFailureMessage(file, DiagramFileKind);
      return files;
    }
    files.Written.push_back(name);
  }
  return files;
}
