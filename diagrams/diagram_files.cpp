/*
 * Saves the diagrams of a solved frame as one SVG per load case. For each case in turn, SourceOf
 * picks out its results, BuildCaseSheet and RenderSheetSvg make the drawing, and SaveWholeFile
 * writes it under the name from DiagramFileName.
 */
#include "diagrams/diagram_files.h"

#include "diagrams/case_sheet.h"
#include "diagrams/sheet_svg.h"
#include "files/saved_file.h"

CaseSource SourceOf(const FrameInput& in, const FrameSolution& solution, std::size_t index) {
  // An index past the last case throws std::out_of_range here.
  const CaseSolution& r = solution.Cases.at(index);
  return {in, solution.Table, r.Case, r.Moments, r.Forces, r.Solved, r.Used.X[2]};
}

std::string DiagramFileName(LoadCase c, std::string_view studentName, std::string_view groupName,
                            std::string_view extension) {
  return StudentFileName("Эпюры " + std::string(NamesOf(c).FileWords), studentName, groupName,
                         extension);
}

DiagramFiles WriteDiagramFiles(const FrameInput& in, const FrameSolution& solution,
                               std::string_view linkWarning,
                               const std::filesystem::path& directory) {
  DiagramFiles files;
  for (std::size_t i = 0; i < solution.Cases.size(); ++i) {
    const CaseSource source = SourceOf(in, solution, i);
    const std::string name = DiagramFileName(source.Case, in.StudentName, in.GroupName, "svg");
    const SavedFile saved =
        SaveWholeFile(directory, name, RenderSheetSvg(BuildCaseSheet(source, linkWarning)),
                      DiagramFileKind, DiagramFolder);
    if (!saved.Written) {
      // Written still lists the files saved before this one, so a result can carry both names and
      // a failure message.
      files.Failure = saved.Message;
      return files;
    }
    files.Written.push_back(name);
  }
  return files;
}
