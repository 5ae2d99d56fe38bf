// The choice of the rules on the page «Сочетания» of the Win32 results window: the load code
// and gamma_f of load 1 for the anchor bolts' rows, the text following at once.

#include "ui/win32/results_win32.h"

#include <algorithm>
#include <array>

#include "files/wide_text.h"
#include "ui/win32/results_win32_state.h"
#include "ui/win32/win32_common.h"

// The drop-down's items are added in this order, and CombinationChoiceCommand uses the chosen
// item's index directly on this array, so the list must stay unsorted and the array is the one
// place to change the choices.
static constexpr std::array<LoadCode, 2> Codes = {LoadCode::Snip1985, LoadCode::Sp2016};
static constexpr const char* CodeCaption = "Нормы:";
static constexpr const char* FactorCaption = "gamma_f нагрузки 1 (анкерные болты):";
static constexpr int CodeCaptionId = 337, FactorCaptionId = 338;
static constexpr int RowHeight = 24;  // pixels at 96 DPI, as the page's other rows

void CreateCombinationChoices(HWND results, ResultsState& state) {
  const auto make = [&](const wchar_t* kind, const std::string& text, DWORD style, DWORD extended,
                        int id) {
    return MakePageControl(results, state, ResultsTab::Combinations, kind, text, style, extended,
                           id);
  };
  make(L"STATIC", CodeCaption, SS_LEFT | SS_NOPREFIX, 0, CodeCaptionId);
  const HWND code =
      make(L"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, CombinationsCodeId);
  for (LoadCode c : Codes)
    SendMessageW(code, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(WideFromUtf8(LoadCodeName(c)).c_str()));
  // Setting the selection by message sends no CBN_SELCHANGE, so filling the page does not run
  // CombinationChoiceCommand.
  SendMessageW(code, CB_SETCURSEL, 0, 0);
  make(L"STATIC", FactorCaption, SS_LEFT | SS_NOPREFIX, 0, FactorCaptionId);
  make(L"EDIT", state.Form->TypedFactor, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
       CombinationsFactorId);
}

int PlaceCombinationChoices(HWND results, const ResultsState& state, const RECT& area, int top) {
  // At 96 DPI a row is 24 pixels and a gap 4, so the captions below start 4 pixels down and are 24
  // - 8 = 16 high, which sets them level with the text in the boxes.
  const int row = ScaledPixels(state, RowHeight), gap = ScaledPixels(state, 4);
  int widest = 0;
  // Measured over both names, not the chosen one, so the box keeps its width when the choice
  // changes.
  for (LoadCode c : Codes) widest = std::max(widest, TextWidth(results, state, LoadCodeName(c)));
  const int codeCaption = TextWidth(results, state, CodeCaption) + gap;
  const int factorCaption = TextWidth(results, state, FactorCaption) + gap;
  const int codeWidth = widest + GetSystemMetricsForDpi(SM_CXVSCROLL, state.Dpi) + 4 * gap;
  const int factorWidth = TextWidth(results, state, "00000000");
  const int captionTop = top + gap;
  int left = area.left;
  MoveWindow(GetDlgItem(results, CodeCaptionId), left, captionTop, codeCaption, row - 2 * gap,
             FALSE);
  left += codeCaption + gap;
  // A drop-down list's height is that of the list open.
  MoveWindow(GetDlgItem(results, CombinationsCodeId), left, top, codeWidth, 6 * row, FALSE);
  left += codeWidth + 4 * gap;
  MoveWindow(GetDlgItem(results, FactorCaptionId), left, captionTop, factorCaption, row - 2 * gap,
             FALSE);
  left += factorCaption + gap;
  MoveWindow(GetDlgItem(results, CombinationsFactorId), left, top, factorWidth, row, FALSE);
  return row;
}

bool CombinationChoiceCommand(HWND results, ResultsState& state, int id, int code) {
  // Other notifications of the same two controls, such as focus changes, also return false and are
  // left to the caller.
  if (!(id == CombinationsCodeId && code == CBN_SELCHANGE) &&
      !(id == CombinationsFactorId && code == EN_CHANGE))
    return false;
  // Both controls are read whichever of them changed, because ChooseRules takes the code and the
  // factor as a pair. With nothing selected CB_GETCURSEL gives -1, which the clamp turns into
  // index 0.
  const LRESULT chosen = SendMessageW(GetDlgItem(results, CombinationsCodeId), CB_GETCURSEL, 0, 0);
  const std::string status =
      ChooseRules(*state.Form, Codes[std::size_t(std::clamp<LRESULT>(chosen, 0, Codes.size() - 1))],
                  TextOf(GetDlgItem(results, CombinationsFactorId)));
  // Before the first press there is nothing to show again; the choice is still kept in the form.
  // The status is set after ShowChosenPages, which drops what the status said before.
  if (HasPress(state)) ShowChosenPages(results, state);
  if (!status.empty()) SetText(GetDlgItem(results, CombinationsPageId + FileStatusPart), status);
  return true;
}
