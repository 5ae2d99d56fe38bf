#pragma once

#include <string>
#include <string_view>

// Text taken from a file and shown on a terminal: control characters there would move the
// cursor, retitle the window or clear the screen instead of being read.

// C0 controls, DEL and the C1 controls U+0080 to U+009F.
constexpr bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// `text` with each control character and each byte outside well-formed UTF-8 written out:
// "\x1b" for a byte, "\u009b" for a C1 control; everything else as it is.
std::string VisibleText(std::string_view text);
