#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "combinations/combination_search.h"
#include "diagrams/case_sheet.h"
#include "diagrams/diagram_panel.h"
#include "files/saved_file.h"
#include "ui/run/run.h"

// What the window «Результаты расчета» shows of one press, page by page, without Qt: every view
// of the window shows this description and computes nothing itself.

// The results window's input: a press that wrote its report.
struct ResultsInput {
  RunOutcome Outcome;               // End is ReportWritten: inputs as read, the whole solution
  std::filesystem::path Directory;  // where the report was written
};

// The report file of the press: its directory joined with its file name.
std::filesystem::path ReportPath(const ResultsInput& press);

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
  FileContent Report;              // «Отчет»: the report as read back from its file
  std::vector<CaseContent> Cases;  // «Эпюры», in run order
  FileContent Combinations;        // «Сочетания»: the file «Сохранить в файл» writes
  FileContent Trace;               // «Ход расчета»: the same
  // One line above every page where the rigid links are not rigid (moments of inertia typed
  // in cm^4); empty otherwise.
  std::string LinkWarning;
};

// `press` must outlive the description: its cases refer into it.
ResultsContent DescribeResults(const ResultsInput& press);

// «Сочетания» by the rules the student chose on the page; DescribeResults takes the default.
FileContent DescribeCombinations(const ResultsInput& press, const CombinationRules& rules);

// The student's choice on «Сочетания»: the load code, and gamma_f of load 1 as typed. A gamma_f
// refused keeps the last one accepted in `rules` and returns the status the page shows
// («Текст не обновлен: …»); an accepted choice returns "".
std::string ChooseCombinationRules(CombinationRules& rules, LoadCode code,
                                   std::string_view typedFactor);

// «Сохранить в файл» of the pages «Сочетания» and «Ход расчета»: the file beside the report.
// The combinations are not written while the gamma_f typed on the page is refused.
SavedFile SaveCombinationsOf(const ResultsInput& press, const CombinationRules& rules);
SavedFile SaveChosenCombinations(const ResultsInput& press, const CombinationRules& rules,
                                 std::string_view typedFactor);
SavedFile SaveTraceOf(const ResultsInput& press);
