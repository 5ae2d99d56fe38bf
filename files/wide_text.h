#pragma once

#include <string>
#include <string_view>

// Windows speaks UTF-16 where the program keeps UTF-8. Every name that reaches the system
// (file names, window texts, the command line) goes through these, never through the ANSI code
// page, so Cyrillic survives whatever the machine's regional settings are.

// An invalid UTF-8 sequence becomes U+FFFD; `valid`, when given, tells whether there was one.
std::wstring WideFromUtf8(std::string_view utf8, bool* valid = nullptr);
// A lone surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);
