#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The lines of a text split at LF, each without the CR of a CR LF end; a text that ends with
// a line end has no empty last line. The views point into `text`.
std::vector<std::string_view> SplitTextLines(std::string_view text);

// The text's words in lines of at most `width` characters, a longer word on a line of its own.
std::vector<std::string> WrapWords(std::string_view utf8, int width);

// Characters, not bytes, of a UTF-8 text: what a column of Cyrillic takes.
constexpr int CountUtf8Characters(std::string_view utf8) {
  int n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Equal but for the case of Latin letters: a name typed with the wrong case.
constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}
