#pragma once

#include "ui/win32/windows_api.h"

// F1 in Form1 or the results window opens the student's guide, student.html beside
// karkas.exe, in the system's browser; without the file, a message says where it comes from.
// The key is the program's, not a control's: Form1 keeps exactly its controls.
// True when `message` was that key, which is then handled.
bool HandleGuideKey(HWND owner, const MSG& message);
