#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Everything of the window that a press reads or writes, as plain UTF-8 texts, so the run is
// the same for the window, the command line and the tests.
struct FormTexts {
  // Text[1] is Text1 member 0 (name), Text[2] is Text2 member 1 (group), Text[3..17] the
  // number boxes Text3..Text17. Text[0] is not used.
  std::array<std::string, 18> Text;
  std::string Label25;
  // Lines drawn on the window's own surface, in drawing order; they outlast every press.
  std::vector<std::string> SurfaceLines;
};

inline constexpr std::string_view NamePlaceholder = "ИИванов ИИ";
inline constexpr std::string_view NamePlaceholderSwapped = "Вашу фамилию";
inline constexpr std::string_view GroupPlaceholder = "3ПГ310";
inline constexpr std::string_view GroupPlaceholderSwapped = "Вашу группу";
inline constexpr std::string_view NoValueMark = "Нет значения";

// The texts of a freshly opened window.
FormTexts InitialFormTexts();

// The fifteen number boxes in reading order, with the symbol of each value.
struct NumberBox {
  std::string_view Symbol;
  int Box;  // index into FormTexts::Text
};
inline constexpr std::array<NumberBox, 15> NumberBoxes = {{
    {"Hl", 6}, {"Il", 7}, {"bl", 8}, {"Hu", 3}, {"Iu", 4}, {"bu", 5}, {"L", 9}, {"Ig", 10},
    {"qr", 11}, {"qs", 12}, {"Fw", 13}, {"qw", 14}, {"Dmax", 15}, {"Dmin", 16}, {"T", 17},
}};
