#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "group_file/group_file.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "ui/variants/variant_draw.h"
#include "ui/variants/variant_ranges.h"

// The bytes of a file as a group file's source gives them.
inline GroupBytes SourceOf(std::string bytes) {
  auto text = std::make_shared<std::string>(std::move(bytes));
  auto at = std::make_shared<std::size_t>(0);
  return [text, at](char* buffer, std::size_t size) {
    const std::size_t n = std::min(size, text->size() - *at);
    std::memcpy(buffer, text->data() + *at, n);
    *at += n;
    return static_cast<std::ptrdiff_t>(n);
  };
}

inline VariantRanges RangesOf(const std::string& bytes) {
  return ReadVariantRanges(SourceOf(bytes));
}

// The ranges of the examples folder: around the example frame, as a spreadsheet in a Russian
// setting saves them.
inline std::string ExampleRangesBytes() { return ReadBytes(KARKAS_EXAMPLE_RANGES); }

// The fifteen lines of a ranges file with the box `symbol`'s line replaced by `line` (or left
// out where `line` is empty), after the header.
inline std::string RangesWith(const std::string& symbol, const std::string& line) {
  std::string out;
  for (const std::string& l : SplitCrLfLines(ExampleRangesBytes())) {
    if (l.empty() || l.starts_with("box;")) continue;
    if (l.starts_with(symbol + ";")) {
      if (!line.empty()) out += line + "\r\n";
    } else {
      out += l + "\r\n";
    }
  }
  return out;
}

// A ranges file that fixes every box at the example frame's value, but for the boxes given
// with the rest of their lines («18;30;6;», «;;;750 950»).
inline std::string ExampleFrameRangesWith(
    const std::vector<std::pair<std::string, std::string>>& varied) {
  const FormTexts frame = ExampleFrameTexts();
  std::string out = "box;lowest;highest;step;values\r\n";
  for (const NumberBox& box : NumberBoxes) {
    std::string rest = ";;;" + frame.Text[box.Box];
    for (const auto& [symbol, line] : varied)
      if (symbol == box.Symbol) rest = line;
    out += std::string(box.Symbol) + ";" + rest + "\r\n";
  }
  return out;
}

inline VariantGroup GroupOf(std::vector<std::string> names, std::string group = "3ПГ311") {
  return VariantGroup{std::move(group), std::move(names)};
}

inline std::vector<std::string> NumberedNames(unsigned count) {
  std::vector<std::string> names;
  for (unsigned i = 1; i <= count; ++i) names.push_back("Студент " + std::to_string(i));
  return names;
}
