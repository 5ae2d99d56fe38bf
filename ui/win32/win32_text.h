#pragma once

#include "ui/win32/windows_api.h"

#include <string>
#include <string_view>

// Texts and fonts of the program's Win32 windows: the program keeps UTF-8, the controls UTF-16.

std::string TextOf(HWND window);
void SetText(HWND window, std::string_view utf8);

// The system's message font for a monitor of `dpi`, `scale` times its size.
HFONT MakeMessageFont(UINT dpi, double scale = 1);
