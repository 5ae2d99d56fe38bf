/*
 * Cuts text into lines, either at its own line ends or at blanks to fit a width in characters.
 */
#include "report/text_lines.h"

#include <algorithm>

// The views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitTextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // A closing line end adds no empty line: "a\n" gives one line, "a\n\n" two.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

std::vector<std::string> WrapWords(std::string_view utf8, int width) {
  std::vector<std::string> lines;
  std::string line;
  while (!utf8.empty()) {
    const std::size_t end = std::min(utf8.find(' '), utf8.size());
    const std::string_view word = utf8.substr(0, end);
    utf8.remove_prefix(std::min(end + 1, utf8.size()));
    if (word.empty()) continue;
    // A word wider than `width` stays whole on its own line.
    if (!line.empty() && CountUtf8Characters(line) + 1 + CountUtf8Characters(word) > width) {
      lines.push_back(std::move(line));
      line.clear();
    }
    line += (line.empty() ? "" : " ") + std::string(word);
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}
