#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "combinations/combination_search.h"
#include "diagrams/case_sheet.h"
#include "diagrams/diagram_panel.h"
#include "ui/results/output_files.h"

// What the window «Результаты расчета» shows of one press, page by page, without Qt: every view
// of the window shows this description and computes nothing itself.

// A page that shows a file: its name, the full path it is at or goes to, and its text as a
// reader sees it (UTF-8, one "\n" per line).
struct FileContent {
  std::string FileName;
  std::filesystem::path Path;
  std::string Text;
};

// A load case on the page «Эпюры»: its title in the list, what its diagrams are drawn from,
// its sheet of all three, and the name its SVG is offered under beside the report.
struct CaseContent {
  std::string Title;
  CaseSource Source;  // refers into the press
  CaseSheet Sheet;
  std::string SheetFileName;
};

struct ResultsContent {
  // The pages that show a file, by their row of OutputFiles: «Отчет» the report as read back
  // from its file, the others the file their «Сохранить в файл» writes. The row of «Эпюры»
  // stays empty: that page shows Cases.
  std::array<FileContent, OutputFiles.size()> Files;
  std::vector<CaseContent> Cases;  // «Эпюры», in run order
  // Above every page: the press's notes on the student's slips, one a line, and the line of
  // rigid links that are not rigid (moments of inertia typed in cm^4); each empty without one.
  std::string Notes;
  std::string LinkWarning;
};

// The description of `press`, its files by `rules` where they take them. Its cases refer into
// `press` (the window's state keeps both together).
ResultsContent DescribeResults(const ResultsInput& press, const CombinationRules& rules);

// The page of row `row` (a FileText row) by `rules`.
FileContent DescribeOutput(const ResultsInput& press, std::size_t row,
                           const CombinationRules& rules);

// The student's choice on «Сочетания»: the load code, and gamma_f of load 1 as typed. A gamma_f
// refused keeps the last one accepted in `rules` and returns the status the page shows
// («Текст не обновлен: …»); an accepted choice returns "".
std::string ChooseCombinationRules(CombinationRules& rules, LoadCode code,
                                   std::string_view typedFactor);

// «Сохранить в файл» of a FileText row's page: the file beside the report, by `rules`. A file
// that takes the rules is not written while the gamma_f typed on the page is refused.
SavedFile SaveOutput(const ResultsInput& press, std::size_t row, const CombinationRules& rules,
                     std::string_view typedFactor);
