#pragma once

#include "ui/win32/windows_api.h"

#include <string>
#include <string_view>

// What the program's Win32 windows share: texts (the program keeps UTF-8, the controls
// UTF-16), fonts, window classes.

std::string TextOf(HWND window);
void SetText(HWND window, std::string_view utf8);

// The system's message font for a monitor of `dpi`, `scale` times its size.
HFONT MakeMessageFont(UINT dpi, double scale = 1);

// Where a scroll bar's request (SB_LINEDOWN, SB_THUMBTRACK, ...) moves its position, a line
// being `line` pixels; the system keeps the result within the bar's range.
int ScrolledPosition(const SCROLLINFO& info, WORD request, int line);

// Registers the window class `name` of the program, once; false if the system refused it.
bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                         HBRUSH background);
