#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/run/form_texts.h"
#include "ui/variants/variant_draw.h"

// The two files of a group's variants: the group file that `--batch` reads and the check
// against the variants reads back («Варианты <группа>.csv», a spreadsheet's CSV in UTF-8 with a
// byte order mark, semicolons and a decimal comma), and the printable assignment sheet
// («Задание <группа>.txt», Windows-1251, CR LF, within 100 columns).

// The number boxes in the window's order, top to bottom and the left column first: the order in
// which a student types them.
inline constexpr std::array<NumberBox, NumberBoxes.size()> WindowOrder = [] {
  std::array<NumberBox, NumberBoxes.size()> boxes = NumberBoxes;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      if (boxes[j].Box < boxes[i].Box) std::swap(boxes[i], boxes[j]);
  return boxes;
}();

// Where a box of WindowOrder stands in NumberBoxes.
std::size_t IndexInNumberBoxes(const NumberBox& box);

// The variants file's columns: name, group and the symbols in the window's order.
inline constexpr std::array<std::string_view, NumberBoxes.size() + 2> VariantColumns = [] {
  std::array<std::string_view, NumberBoxes.size() + 2> names{"name", "group"};
  for (std::size_t i = 0; i < WindowOrder.size(); ++i) names[i + 2] = WindowOrder[i].Symbol;
  return names;
}();
// Its columns that hold numbers.
inline constexpr std::array<std::string_view, NumberBoxes.size()> VariantNumberColumns = [] {
  std::array<std::string_view, NumberBoxes.size()> names{};
  for (std::size_t i = 0; i < WindowOrder.size(); ++i) names[i] = WindowOrder[i].Symbol;
  return names;
}();

std::string VariantsFileName(std::string_view group);
std::string AssignmentFileName(std::string_view group);

std::string WriteVariantsFile(const VariantRanges& ranges, const VariantGroup& group,
                              const DrawnVariants& drawn);
std::string WriteAssignmentSheet(const VariantRanges& ranges, const VariantGroup& group,
                                 const DrawnVariants& drawn);
