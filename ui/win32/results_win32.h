#pragma once

#include "ui/win32/windows_api.h"

#include <cstddef>
#include <filesystem>
#include <string>

#include "ui/form1_state/form1_state.h"
#include "ui/results/results_content.h"
#include "ui/results/sheet_file.h"

// The window «Результаты расчета» as a native Win32 window: the results of the last press that
// wrote its report, one tab per row of OutputFiles. Form1 owns it and shows it every such press
// of its Form1State, whose results and rules the window shows and changes; it opens beside
// Form1 the first time and after it was closed, and never takes the keyboard from Form1. Every
// page shows its part of the Qt-free ResultsContent (ui/results) and computes nothing itself.

// Child control ids. The pages that show a file number their controls from a base, ten a row
// of OutputFiles: the caption, the path, the text and, where the page saves its file, the
// button and its status.
inline constexpr int ResultsTabsId = 300;
inline constexpr int LinkWarningId = 301;  // above the tabs where the rigid links are not rigid
inline constexpr int VersionLineId = 302;  // under the tabs: the version and the commit
inline constexpr int NotesId = 304;        // above the tabs: the press's notes on slips
inline constexpr int OldResultsId = 303;   // above them: the results are an earlier press's
constexpr int FilePageId(std::size_t row) { return 310 + 10 * int(row); }
inline constexpr int ReportPageId = FilePageId(ReportOutput),
                     CombinationsPageId = FilePageId(CombinationsOutput),
                     TracePageId = FilePageId(TraceOutput);
inline constexpr int FileCaptionPart = 0, FilePathPart = 1, FileTextPart = 2, FileSavePart = 3,
                     FileStatusPart = 4;
// «Сочетания» also has the choice of the rules: the load code and gamma_f of load 1.
inline constexpr int CombinationsCodeId = 335, CombinationsFactorId = 336;
inline constexpr int CaseListId = 320, DiagramKindId = 321,  // M, N, Q: 321, 322, 323
    SaveSheetId = 324, PrintSheetId = 325, DiagramViewId = 326, SaveStatusId = 327;

// The tabs, in order: one a row of OutputFiles, each numbered as its row.
enum class ResultsTab { Report, Diagrams, Combinations, Trace };
static_assert(std::size_t(ResultsTab::Diagrams) == DiagramsOutput &&
              std::size_t(ResultsTab::Combinations) == CombinationsOutput &&
              std::size_t(ResultsTab::Trace) == TraceOutput);

// Made hidden, owned by `owner`, on the owner's monitor and for its DPI. `form` outlives it:
// the owner keeps both.
HWND CreateResultsWindow(HWND owner, Form1State& form);

// Shows the form's last press on every page, and opens the window without activating it if it
// is closed.
void ShowResults(HWND results);
// After a press that wrote nothing: the line above the pages that says the results are old.
void ShowOldResults(HWND results);

// The press on show and its description; nullptr before the first press.
const ResultsContent* ShownResults(HWND results);

// The tab in view, as a click on it chooses it.
void ChooseResultsTab(HWND results, ResultsTab tab);

// The sheet of the case chosen on «Эпюры» written into `file` as «Сохранить…» does once the
// dialog named it, as SVG or PNG: the message of a failure, or "" and the page says under its
// buttons where the file went.
std::string SaveChosenSheet(HWND results, const SheetFile& file);

// Paints the diagram view of a case as the page shows it, into a device of `size` pixels for
// a monitor of `dpi`.
void PaintDiagramView(HDC dc, const CaseSource& source, DiagramKind kind, SIZE size, UINT dpi);
