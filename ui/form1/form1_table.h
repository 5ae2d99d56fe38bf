#pragma once

#include <array>
#include <optional>
#include <string_view>

// The window Form1 as it was drawn, for every view of it (the Qt window, the Win32 window):
// each control's kind, name, place in twips, caption, font, alignment and colour. Plain data,
// so a caption or a place is changed in one spot for every platform.

// Twips are 1/1440 inch: 15 twips make one pixel at 96 dots per inch.
struct TwipRect {
  int Left, Top, Width, Height;
};

struct FontStyle {
  std::string_view Family;
  double Points;
  bool Bold = false;
  bool Italic = false;
};

enum class TextAlign { Left, Centre };

struct Rgb {
  int Red, Green, Blue;
};

enum class ControlKind { TextBox, Button, Label };

struct ControlSpec {
  ControlKind Kind;
  std::string_view Name;  // Text1..Text17, Command1, Label1..Label25
  int Box = 0;            // for a text box, its index into FormTexts::Text
  TwipRect Place;
  std::string_view Caption;  // a label's or the button's caption; boxes take FormTexts
  FontStyle Font;
  TextAlign Align = TextAlign::Left;
  std::optional<Rgb> Colour;  // none: the system's default text colour
  bool Wraps = false;         // a label tall enough for several lines
};

inline constexpr std::string_view Form1Caption = "Form1";
inline constexpr TwipRect Form1ClientArea{0, 0, 19692, 11076};

// Every control, the focusable ones first in focus order (Text1, Text2, Command1,
// Text3..Text17), then the labels; Text1 has the focus when the window opens.
extern const std::array<ControlSpec, 43> Form1Table;
