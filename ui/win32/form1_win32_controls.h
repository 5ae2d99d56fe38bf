#pragma once

#include "ui/win32/windows_api.h"

#include <cstdint>
#include <vector>

#include "ui/form1/form1_fit.h"
#include "ui/form1/form1_table.h"
#include "ui/form1_state/form1_state.h"

// The Win32 Form1's controls and what the window keeps of them; its scrolling and its message
// handling (form1_win32) both place the controls.

// Child control ids: a text box has its FormTexts index (1..17), Command1 is 100, LabelN is
// 200 + N.
inline constexpr int Command1Id = 100;
inline constexpr int Label25Id = 200 + 25;
int ControlId(const ControlSpec& entry);

// What the window keeps between messages: the Qt-free state a press works on, and what the
// current monitor made of the table: its DPI, the scale that fits the window on it, the GDI
// objects.
struct Form1Window {
  Form1State Form;
  UINT Dpi = USER_DEFAULT_SCREEN_DPI;
  ScaledForm1 Table = ScaleForm1(1);
  SIZE Content{};    // the scaled table's client area in pixels
  POINT Scrolled{};  // how far the scroll bars have moved the view
  // Wheel turns along each bar not yet scrolled, in pixels times WHEEL_DELTA: a fine wheel
  // sends a notch in parts, and the parts add up to the notch.
  std::int64_t WheelRest[2]{};  // SB_HORZ, SB_VERT
  std::vector<HFONT> Fonts;     // one per control, in table order
  HFONT SurfaceFont = nullptr;
  HWND Focus = nullptr;  // the control that gets the focus back when the window is activated
  HWND Results = nullptr;  // «Результаты расчета», made at the first press that wrote a report
};

// Places every control of the scaled table, moved by the scroll bars.
void PlaceControls(HWND form, const Form1Window& state);
