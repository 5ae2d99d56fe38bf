#pragma once

#include "ui/win32/windows_api.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/results/results_content.h"
#include "ui/win32/results_win32.h"

// What the Win32 results window keeps between messages; its page «Эпюры» (results_win32_diagrams)
// and the window itself (results_win32) both use it.
struct ResultsState {
  HWND Owner = nullptr;
  Form1State* Form = nullptr;  // the owner's: the press shown and the rules chosen
  HWND Tabs = nullptr;
  std::array<std::vector<HWND>, OutputFiles.size()> Pages;  // each tab's controls, in tab order
  bool Placed = false;  // it opened once: later openings keep the place the user left
  UINT Dpi = USER_DEFAULT_SCREEN_DPI;
  HFONT UiFont = nullptr;    // the system's message font
  HFONT TextFont = nullptr;  // the files' fixed-pitch font
  HWND OldResults = nullptr;
  HWND Notes = nullptr;
  HWND LinkWarning = nullptr;
  HWND VersionLine = nullptr;
  HBRUSH WarningPaper = nullptr;
  HBRUSH NotesPaper = nullptr;
};

ResultsState& ResultsStateOf(HWND results);

// The press on show: none before the first one.
inline bool HasPress(const ResultsState& state) { return state.Form->Shown != nullptr; }

// Pixels on the window's monitor for `pixels` at 96 DPI.
int ScaledPixels(const ResultsState& state, int pixels);

// A control of the page on `tab`, shown with it.
HWND MakePageControl(HWND results, ResultsState& state, ResultsTab tab, const wchar_t* kind,
                     const std::string& text, DWORD style, DWORD extended, int id);

// Pixels across `text` in the window's own font.
int TextWidth(HWND results, const ResultsState& state, std::string_view text);

// The choice of the rules on «Сочетания»: its controls created into page 2 of `state`, placed
// in a row at `top` of `area` (returns the row's height), and its commands (false for another
// control's). A change shows the combinations by the new rules at once.
void CreateCombinationChoices(HWND results, ResultsState& state);
int PlaceCombinationChoices(HWND results, const ResultsState& state, const RECT& area, int top);
bool CombinationChoiceCommand(HWND results, ResultsState& state, int id, int code);
// The pages whose files take the rules shown again from the description, without what the
// last save said.
void ShowChosenPages(HWND results, const ResultsState& state);

// The page «Эпюры»: its controls created into page 1 of `state`, placed in `area`, and its
// commands (WM_COMMAND from its controls; false for another control's).
void CreateDiagramsPage(HWND results, ResultsState& state);
void PlaceDiagramsPage(HWND results, const ResultsState& state, const RECT& area);
bool DiagramsCommand(HWND results, ResultsState& state, int id, int code);
// A new press: the drawing and the buttons follow it.
void ShowDiagramsPress(HWND results);
// The least page that shows the chosen diagram whole with its labels at their floor, beside
// the page's list and buttons.
SIZE DiagramsWholeSize(HWND results, const ResultsState& state);
