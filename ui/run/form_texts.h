#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/frame_input.h"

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

// The fifteen number boxes in reading order, with the symbol of each value and the field of
// FrameInput it fills.
struct NumberBox {
  std::string_view Symbol;
  int Box;  // index into FormTexts::Text
  double FrameInput::*Field;
};
inline constexpr std::array<NumberBox, 15> NumberBoxes = {{
    {"Hl", 6, &FrameInput::Hl},
    {"Il", 7, &FrameInput::Il},
    {"bl", 8, &FrameInput::bl},
    {"Hu", 3, &FrameInput::Hu},
    {"Iu", 4, &FrameInput::Iu},
    {"bu", 5, &FrameInput::bu},
    {"L", 9, &FrameInput::L},
    {"Ig", 10, &FrameInput::Ig},
    {"qr", 11, &FrameInput::qr},
    {"qs", 12, &FrameInput::qs},
    {"Fw", 13, &FrameInput::Fw},
    {"qw", 14, &FrameInput::qw},
    {"Dmax", 15, &FrameInput::Dmax},
    {"Dmin", 16, &FrameInput::Dmin},
    {"T", 17, &FrameInput::T},
}};
