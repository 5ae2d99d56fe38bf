#pragma once

#include "ui/win32/windows_api.h"

#include "ui/run/form_texts.h"
#include "ui/win32/form1_win32_controls.h"

// Form1 as a native Win32 window, built from the same window table as the Qt window: its
// controls over the Qt-free Form1State. A press hands the boxes to RunForm1Press and shows
// what it changed.

// Creates Form1 on the default place of the primary monitor, laid out for that monitor's DPI;
// the caller shows it. The window ends the message loop when it is closed.
HWND CreateForm1(HINSTANCE instance);

// Gives one message to Form1's keyboard handling (Tab, Shift+Tab, Enter, Space, and F1 for the
// guide) or dispatches it; every message loop of the program goes through this.
void HandleMessage(HWND form, MSG& message);

// What the window holds between presses, including the lines drawn on its surface.
const FormTexts& Form1Record(HWND form);

// The results window Form1 owns; nullptr before the first press that wrote its report.
HWND ResultsWindowOf(HWND form);

// Draws the surface lines onto `dc` as the window paints them.
void PaintSurfaceLines(HWND form, HDC dc);
