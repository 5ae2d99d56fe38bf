#include "ui/results/results_content.h"

#include <optional>

#include "method_checks/trace_content.h"
#include "method_checks/trace_file.h"
#include "combinations/combination_choice.h"
#include "combinations/combinations_file.h"
#include "diagrams/diagram_files.h"
#include "files/pending_file.h"
#include "files/report_text.h"
#include "rigid_links/link_stiffness.h"

std::filesystem::path ReportPath(const ResultsInput& press) {
  return FilePathIn(press.Directory, press.Outcome.FileName);
}

static FileContent DescribeFile(const ResultsInput& press, std::string fileName,
                                std::string text) {
  FileContent file{.FileName = std::move(fileName), .Path = {}, .Text = std::move(text)};
  file.Path = FilePathIn(press.Directory, file.FileName);
  return file;
}

ResultsContent DescribeResults(const ResultsInput& press) {
  const FrameInput& in = press.Outcome.Input;
  const FrameSolution& solution = press.Outcome.Solution;
  ResultsContent content;
  // The report as it is on disk, which is what the student hands in.
  const std::optional<std::string> report = ReadReportText(ReportPath(press));
  content.Report = DescribeFile(press, press.Outcome.FileName,
                                report ? *report : std::string(ReportUnreadableMessage));
  for (std::size_t i = 0; i < solution.Cases.size(); ++i) {
    const CaseSource source = SourceOf(in, solution, i);
    content.Cases.push_back({.Title = std::string(NamesOf(source.Case).Title),
                             .Source = source,
                             .Sheet = DrawCaseSheet(source),
                             .SheetFileName = DiagramFileName(source.Case, in.StudentName,
                                                              in.GroupName, "svg")});
  }
  content.Combinations = DescribeCombinations(press, {});
  content.Trace = DescribeFile(press, TraceFileName(in.StudentName, in.GroupName),
                               ReportBytesAsText(RenderTrace(in, solution)));
  content.LinkWarning = CheckLinkStiffness(in, solution).Warning;
  return content;
}

FileContent DescribeCombinations(const ResultsInput& press, const CombinationRules& rules) {
  const FrameInput& in = press.Outcome.Input;
  return DescribeFile(press, CombinationsFileName(in.StudentName, in.GroupName),
                      CombinationsText(in, press.Outcome.Solution, rules));
}

SavedFile SaveCombinationsOf(const ResultsInput& press, const CombinationRules& rules) {
  return SaveCombinationsFile(press.Outcome.Input, press.Outcome.Solution, rules,
                              press.Directory);
}

std::string ChooseCombinationRules(CombinationRules& rules, LoadCode code,
                                   std::string_view typedFactor) {
  rules.Code = code;
  const std::optional<double> factor = ReadRoofLoadFactor(typedFactor);
  if (!factor) return "Текст не обновлен: " + RoofLoadFactorRefusal(typedFactor) + ".";
  rules.RoofLoadFactor = *factor;
  return {};
}

SavedFile SaveChosenCombinations(const ResultsInput& press, const CombinationRules& rules,
                                 std::string_view typedFactor) {
  if (!ReadRoofLoadFactor(typedFactor))
    return {.Written = false,
            .FileName = {},
            .Message = "Файл сочетаний не записан: " + RoofLoadFactorRefusal(typedFactor) + "."};
  return SaveCombinationsOf(press, rules);
}

SavedFile SaveTraceOf(const ResultsInput& press) {
  return SaveTrace(press.Outcome.Input, press.Outcome.Solution, press.Directory);
}
