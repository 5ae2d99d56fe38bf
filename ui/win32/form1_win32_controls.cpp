/*
 * Numbers Form1's controls and places them in the window. PlaceControls turns the scaled table's
 * twips into pixels at the window's DPI, subtracts the scrolled distance and finds each child by
 * its ControlId, so the children and their fonts must exist first.
 */
#include "ui/win32/form1_win32_controls.h"

#include <charconv>
#include <string_view>

int ControlId(const ControlSpec& entry) {
  switch (entry.Kind) {
    case ControlKind::TextBox:
      return entry.Box;
    case ControlKind::Button:
      return Command1Id;
    case ControlKind::Label:
      break;
  }
  // "Label25" gives 25 and so id 225; a name with no digits after "Label" leaves 0 and gives 200.
  int number = 0;
  const std::string_view digits = entry.Name.substr(std::string_view("Label").size());
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return 200 + number;
}

// Text metrics describe the selected font, hence the brief swap.
static int LineHeight(HDC dc, HFONT font) {
  const HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  return metrics.tmHeight;
}

void PlaceControls(HWND form, const Form1Window& state) {
  const HDC dc = GetDC(form);
  for (size_t i = 0; i < state.Table.Controls.size(); ++i) {
    const ControlSpec& entry = state.Table.Controls[i];
    const int dpi = int(state.Dpi);
    // Fonts are matched to controls by index, so both lists must keep the table's order.
    const int height =
        ShownHeight(entry, TwipsToPixels(entry.Place.Height, dpi), LineHeight(dc, state.Fonts[i]));
    // Each control drawn anew in its new place: copying its old pixels along left ghosts of
    // the controls behind under Wine when the view scrolled.
    SetWindowPos(GetDlgItem(form, ControlId(entry)), nullptr,
                 TwipsToPixels(entry.Place.Left, dpi) - state.Scrolled.x,
                 TwipsToPixels(entry.Place.Top, dpi) - state.Scrolled.y,
                 TwipsToPixels(entry.Place.Width, dpi), height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  }
  ReleaseDC(form, dc);
  InvalidateRect(form, nullptr, TRUE);
}
