#pragma once

#include <string_view>

// CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9, with any extension, name devices in every
// Windows folder: opening one reads or writes the console, a port or nothing at all. So does a
// path in the device space ("\\.\pipe\name", "\\?\..." is a file path and is not one).
bool IsWindowsDeviceName(std::string_view path);
