#pragma once

#include <string>
#include <string_view>

// Appends UTF-8 text to `out` as Windows-1251 and returns the number of characters written.
// A character the code page cannot hold becomes "?", and so does every byte that is not part
// of a well-formed UTF-8 sequence; everything else is kept as it is.
int AppendWindows1251(std::string& out, std::string_view utf8);

// The UTF-8 text of Windows-1251 bytes: the inverse of AppendWindows1251 for every byte the
// code page defines. The unassigned byte 0x98 becomes U+FFFD, the replacement character.
std::string DecodeWindows1251(std::string_view bytes);

// Length of the well-formed UTF-8 sequence at the start of `s` (0 if there is none) and its
// code point. Overlong forms, surrogates and values above U+10FFFF are not well-formed.
int DecodeUtf8(std::string_view s, char32_t& c);

// Appends code point `c` (at most U+10FFFF, no surrogate) to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t c);

// Whether every byte of `bytes` is part of a well-formed UTF-8 sequence.
bool IsWellFormedUtf8(std::string_view bytes);
