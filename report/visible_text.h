#pragma once

#include <string>
#include <string_view>

// Text taken from a file and shown on a terminal: control characters there would move the
// cursor, retitle the window or clear the screen instead of being read.

// C0 controls, DEL and the C1 controls U+0080 to U+009F.
constexpr bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The characters that show nothing but change how the text around them reads: zero-width
// spaces and joiners, the marks, embeddings, overrides and isolates of text direction (U+202E
// turns what follows around), and the byte order mark inside a text.
constexpr bool IsInvisibleFormatCharacter(char32_t c) {
  return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x2069) || c == 0x061C ||
         c == 0x180E || c == 0xFEFF;
}

// `text` with each control character and each byte outside well-formed UTF-8 written out:
// "\x1b" for a byte, "\u009b" for a C1 control, "\u202e" for an invisible format character;
// everything else as it is.
std::string VisibleText(std::string_view text);
