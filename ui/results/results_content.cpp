/*
 * Turns a finished press into the texts, sheets and files of its results. DescribeResults walks
 * the OutputFiles table and fills a text or the case sheets by each row's kind, while
 * DescribeOutput makes one text and SaveOutput writes one file through its row.
 * ChooseCombinationRules updates the rules that these take as an argument.
 */
#include "ui/results/results_content.h"

#include <optional>

#include "combinations/combination_choice.h"
#include "diagrams/diagram_files.h"
#include "files/pending_file.h"
#include "files/report_text.h"
#include "rigid_links/link_stiffness.h"

static FileContent DescribeFile(const ResultsInput& press, std::string fileName, std::string text) {
  FileContent file{.FileName = std::move(fileName), .Path = {}, .Text = std::move(text)};
  // Joined from the member, since `fileName` has been moved from by now.
  file.Path = FilePathIn(press.Directory, file.FileName);
  return file;
}

static std::string LinkWarningOf(const ResultsInput& press) {
  return CheckLinkStiffness(press.Outcome.Input, press.Outcome.Solution).Warning;
}

// Takes the warning ready-made, so that DescribeResults checks the links once for all its texts.
// The row must be a FileText one: Text is null in the others.
static FileContent DescribeOutput(const ResultsInput& press, std::size_t row,
                                  const CombinationRules& rules, std::string_view linkWarning) {
  const OutputFile& file = OutputFiles[row];
  const FrameInput& in = press.Outcome.Input;
  return DescribeFile(press, file.FileName(in.StudentName, in.GroupName),
                      file.Text(in, press.Outcome.Solution, rules, linkWarning));
}

FileContent DescribeOutput(const ResultsInput& press, std::size_t row,
                           const CombinationRules& rules) {
  return DescribeOutput(press, row, rules, LinkWarningOf(press));
}

ResultsContent DescribeResults(const ResultsInput& press, const CombinationRules& rules) {
  const FrameInput& in = press.Outcome.Input;
  const FrameSolution& solution = press.Outcome.Solution;
  ResultsContent content;
  content.LinkWarning = LinkWarningOf(press);
  for (std::size_t row = 0; row < OutputFiles.size(); ++row) switch (OutputFiles[row].Shows) {
      case OutputPage::Report: {
        // The report as it is on disk, which is what the student hands in.
        const std::optional<std::string> report = ReadReportText(ReportPath(press));
        // If the report cannot be read back, the message takes the place of its text, and name and
        // path are still filled.
        content.Files[row] = DescribeFile(press, press.Outcome.FileName,
                                          report ? *report : std::string(ReportUnreadableMessage));
        break;
      }
      case OutputPage::CaseSheets:
        for (std::size_t i = 0; i < solution.Cases.size(); ++i) {
          const CaseSource source = SourceOf(in, solution, i);
          content.Cases.push_back(
              {.Title = std::string(NamesOf(source.Case).Title),
               .Source = source,
               .Sheet = BuildCaseSheet(source, content.LinkWarning),
               .SheetFileName = DiagramFileName(source.Case, in.StudentName, in.GroupName, "svg")});
        }
        break;
      case OutputPage::FileText:
        content.Files[row] = DescribeOutput(press, row, rules, content.LinkWarning);
        break;
    }
  for (const std::string& note : press.Outcome.Notes) {
    if (!content.Notes.empty()) content.Notes += '\n';
    content.Notes += note;
  }
  return content;
}

std::string ChooseCombinationRules(CombinationRules& rules, LoadCode code,
                                   std::string_view typedFactor) {
  // The code is taken over even when the factor is refused; the factor then keeps the value it
  // had.
  rules.Code = code;
  const std::optional<double> factor = ReadRoofLoadFactor(typedFactor);
  if (!factor) return "Текст не обновлен: " + RoofLoadFactorRefusal(typedFactor) + ".";
  rules.RoofLoadFactor = *factor;
  return {};
}

SavedFile SaveOutput(const ResultsInput& press, std::size_t row, const CombinationRules& rules,
                     std::string_view typedFactor) {
  const OutputFile& file = OutputFiles[row];
  // The writer takes the factor from `rules`, where a refused text leaves the earlier value, so
  // without this check the file could be written with a factor other than the typed one. Rows that
  // take no rules skip it: a bad factor does not stop the trace.
  if (file.TakesRules && !ReadRoofLoadFactor(typedFactor))
    return {.Written = false,
            .FileName = {},
            .Message = "Файл сочетаний не записан: " + RoofLoadFactorRefusal(typedFactor) + "."};
  return file.Write(press.Outcome.Input, press.Outcome.Solution, rules, LinkWarningOf(press),
                    press.Directory);
}
