#pragma once

#include <string>

// The user's words for an errno value, the code in parentheses after them:
// "ошибка ввода-вывода на диске (код 5)". Every system's C library sets errno.
std::string ErrnoText(int error);
