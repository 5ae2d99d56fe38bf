#pragma once

#include "ui/win32/windows_api.h"

#include "ui/win32/form1_win32_controls.h"

// Form1's scroll bars, where the window is too large for its monitor even at the smallest
// readable scale: the bars, the wheel, and the focused control kept in view.

// A scroll bar moved by the user: the view follows it.
void Scroll(HWND form, Form1Window& state, int bar, WORD request);

// The wheel scrolls the view down, or across where the window scrolls only across; with Shift
// held it scrolls across. A tilt of the wheel scrolls across, to the right when positive.
void TurnWheel(HWND form, Form1Window& state, UINT message, WPARAM wParam);

// Tabbing to a control out of view scrolls it into view, with a line of room around it.
void ScrollIntoView(HWND form, Form1Window& state, HWND control);
