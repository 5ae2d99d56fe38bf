#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/run/form_texts.h"

// A text box as the command line and the CSV header name it: `name` and `group` for the two
// text boxes, the symbols for the fifteen number boxes.
struct BoxField {
  std::string_view Key;
  int Box = 0;  // index into FormTexts::Text
};

constexpr std::array<BoxField, 17> ListBoxFields() {
  std::array<BoxField, 17> fields{{{"name", 1}, {"group", 2}}};
  for (std::size_t i = 0; i < NumberBoxes.size(); ++i)
    fields[i + 2] = {NumberBoxes[i].Symbol, NumberBoxes[i].Box};
  return fields;
}

// Name, group, then the number boxes in reading order: the order in which a run changes them.
inline constexpr std::array<BoxField, 17> BoxFields = ListBoxFields();

struct ChangedBox {
  std::string_view Key;
  std::string Text;  // the box's text after the run
};

// The boxes whose text the run replaced (placeholder swaps, "Нет значения" marks).
std::vector<ChangedBox> ListChangedBoxes(const FormTexts& before, const FormTexts& after);
