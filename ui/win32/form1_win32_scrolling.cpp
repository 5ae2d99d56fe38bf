#include "ui/win32/form1_win32_scrolling.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "ui/win32/win32_common.h"

// Moves the view along `bar` to `position`, kept within the scroll range.
static void ScrollTo(HWND form, Form1Window& state, int bar, int position) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(form, bar, &info);
  position = std::clamp(position, info.nMin, std::max(info.nMin, info.nMax - int(info.nPage) + 1));
  SetScrollPos(form, bar, position, TRUE);
  (bar == SB_HORZ ? state.Scrolled.x : state.Scrolled.y) = position;
  PlaceControls(form, state);
}

// The step of one line or arrow click.
static int ScrollLine(const Form1Window& state) {
  return ScrollLineHeight(state.Table, int(state.Dpi));
}

void Scroll(HWND form, Form1Window& state, int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(form, bar, &info);
  ScrollTo(form, state, bar, ScrolledPosition(info, request, ScrollLine(state)));
}

// A turn of the wheel, `delta` in WHEEL_DELTA parts of a notch, towards the end of `bar` when
// positive, moves the view by the lines the system setting `lines` (SPI_GETWHEELSCROLLLINES or
// SPI_GETWHEELSCROLLCHARS) gives a notch, or by a page for WHEEL_PAGESCROLL.
static void ScrollByWheel(HWND form, Form1Window& state, int bar, int delta, UINT lines) {
  const LONG style = GetWindowLongW(form, GWL_STYLE);
  if (!(style & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL))) return;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(form, bar, &info);
  const std::int64_t notch =
      lines == WHEEL_PAGESCROLL ? info.nPage : std::int64_t{lines} * ScrollLine(state);
  std::int64_t& rest = state.WheelRest[bar];
  rest += delta * notch;
  const std::int64_t pixels = rest / WHEEL_DELTA;
  rest -= pixels * WHEEL_DELTA;
  if (!pixels) return;
  // ScrollTo keeps the view within the range; clamped here only so that a huge setting fits.
  ScrollTo(form, state, bar, int(std::clamp<std::int64_t>(info.nPos + pixels, INT_MIN, INT_MAX)));
}

// The user's wheel setting, or the system's usual one where it cannot be read.
static UINT WheelSetting(UINT setting, UINT usual) {
  UINT lines = usual;
  SystemParametersInfoW(setting, 0, &lines, 0);
  return lines;
}

void TurnWheel(HWND form, Form1Window& state, UINT message, WPARAM wParam) {
  const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  if (message == WM_MOUSEHWHEEL) {
    ScrollByWheel(form, state, SB_HORZ, delta, WheelSetting(SPI_GETWHEELSCROLLCHARS, 3));
    return;
  }
  const bool across =
      (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) || !(GetWindowLongW(form, GWL_STYLE) & WS_VSCROLL);
  ScrollByWheel(form, state, across ? SB_HORZ : SB_VERT, -delta,
                WheelSetting(SPI_GETWHEELSCROLLLINES, 3));
}

void ScrollIntoView(HWND form, Form1Window& state, HWND control) {
  RECT place;
  GetWindowRect(control, &place);
  MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&place), 2);
  RECT client;
  GetClientRect(form, &client);
  const int room = ScrollLine(state);
  const LONG style = GetWindowLongW(form, GWL_STYLE);
  const auto follow = [&](int bar, LONG start, LONG end, LONG shown, LONG scrolled) {
    const int position = RevealScroll(int(scrolled), int(start), int(end), int(shown), room);
    if (position != scrolled) ScrollTo(form, state, bar, position);
  };
  if (style & WS_HSCROLL) follow(SB_HORZ, place.left, place.right, client.right, state.Scrolled.x);
  if (style & WS_VSCROLL) follow(SB_VERT, place.top, place.bottom, client.bottom, state.Scrolled.y);
}
