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

// A box showing one of these texts (a placeholder, swapped or not, or «Нет значения») is
// there to be typed over: a click into it selects it whole, as tabbing into any box does,
// instead of leaving the caret inside it.
bool SelectsWholeOnClick(std::string_view text);

// The fifteen number boxes in reading order: the symbol of each value, its box, the field of
// FrameInput it fills, and the quantity with the unit its label names (none for the moments
// of inertia, which take any one unit).
struct NumberBox {
  std::string_view Symbol;
  int Box;  // index into FormTexts::Text
  double FrameInput::*Field;
  std::string_view Quantity;
  std::string_view Unit;
};
inline constexpr std::array<NumberBox, 15> NumberBoxes = {{
    {"Hl", 6, &FrameInput::Hl, "Высота нижней части колонны", "м"},
    {"Il", 7, &FrameInput::Il, "Момент инерции нижней части колонны", ""},
    {"bl", 8, &FrameInput::bl, "Ширина нижней части колонны", "м"},
    {"Hu", 3, &FrameInput::Hu, "Высота верхней части колонны", "м"},
    {"Iu", 4, &FrameInput::Iu, "Момент инерции верхней части колонны", ""},
    {"bu", 5, &FrameInput::bu, "Ширина верхней части колонны", "м"},
    {"L", 9, &FrameInput::L, "Пролет рамы", "м"},
    {"Ig", 10, &FrameInput::Ig, "Момент инерции ригеля рамы", ""},
    {"qr", 11, &FrameInput::qr, "Нагрузка от собственного веса шатра", "кН/м"},
    {"qs", 12, &FrameInput::qs, "Снеговая нагрузка", "кН/м"},
    {"Fw", 13, &FrameInput::Fw, "Сосредоточенная ветровая нагрузка", "кН"},
    {"qw", 14, &FrameInput::qw, "Распределенная ветровая нагрузка", "кН/м"},
    {"Dmax", 15, &FrameInput::Dmax, "Максимальная вертикальная крановая нагрузка", "кН"},
    {"Dmin", 16, &FrameInput::Dmin, "Минимальная вертикальная крановая нагрузка", "кН"},
    {"T", 17, &FrameInput::T, "Горизонтальная крановая нагрузка", "кН"},
}};
