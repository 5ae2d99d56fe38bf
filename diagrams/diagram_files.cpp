#include "diagrams/diagram_files.h"

#include "diagrams/case_sheet.h"
#include "diagrams/sheet_svg.h"
#include "ui/run/report_on_disk.h"

CaseSource SourceOf(const RunOutcome& outcome, std::size_t index) {
  const CaseResult& r = outcome.Results.Cases.at(index);
  return {outcome.Input, outcome.Results.Table, r.Case, r.Moments, r.Forces};
}

static std::string_view FileWords(LoadCase c) {
  switch (c) {
    case LoadCase::SelfWeight:
      return "1 собственный вес";
    case LoadCase::Snow:
      return "2 снег";
    case LoadCase::Wind:
      return "3 ветер";
    case LoadCase::CraneVertical:
      return "4 вертикальная крановая";
    case LoadCase::CraneHorizontal:
      return "5 горизонтальная крановая";
  }
  return {};
}

std::string DiagramFileName(LoadCase c, std::string_view studentName, std::string_view groupName,
                            std::string_view extension) {
  return "Эпюры " + std::string(FileWords(c)) + " " + std::string(studentName) + " гр " +
         std::string(groupName) + "." + std::string(extension);
}

DiagramFiles WriteDiagramFiles(const RunOutcome& outcome, const std::filesystem::path& directory) {
  DiagramFiles files;
  for (std::size_t i = 0; i < outcome.Results.Cases.size(); ++i) {
    const CaseSource source = SourceOf(outcome, i);
    const std::string name = DiagramFileName(source.Case, outcome.Input.StudentName,
                                             outcome.Input.GroupName, "svg");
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
