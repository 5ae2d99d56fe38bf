#pragma once

#include <string_view>

#include "diagrams/diagram_panel.h"

// Colours ("#rrggbb") and faces of a sheet, shared by the SVG and the painted drawings so that
// they look alike.
struct AreaStyle {
  std::string_view Fill;
  std::string_view Stroke;
};

// M in blue; N and Q by sign: positive warm, negative cool.
inline AreaStyle StyleOf(const DiagramArea& area) {
  if (area.Sign > 0) return {"#f7d6cf", "#b03a2e"};
  if (area.Sign < 0) return {"#d3e8d6", "#2e7d32"};
  return {"#d4e2f4", "#1f4e9a"};
}

inline constexpr std::string_view OutlineColour = "#000000";
inline constexpr std::string_view TextColour = "#000000";
inline constexpr std::string_view PaperColour = "#ffffff";
// The loads and their values, apart from the diagrams' colours.
inline constexpr std::string_view LoadColour = "#a04a00";
inline constexpr double LoadWidthPart = 0.6;  // of the outline's width

// The warning under a sheet's title, and the leader joining a value to its point.
inline constexpr std::string_view WarningColour = "#b03a2e";
inline constexpr std::string_view LeaderColour = "#606060";

// The colour a label's text is written in.
inline std::string_view TextColourOf(const Label& label) {
  return label.Kind == LabelKind::LoadValue ? LoadColour : TextColour;
}
// The labels use a fixed-pitch face, whose advance the label boxes assume.
inline constexpr std::string_view LabelFace = "Liberation Mono";
inline constexpr std::string_view LabelFallbackFace = "DejaVu Sans Mono";
inline constexpr std::string_view TitleFace = "Liberation Sans";
// Fractions of the label height.
inline constexpr double HatchWidthPart = 0.05;
inline constexpr double CurveWidthPart = 0.1;
// Where a centred line of text has its baseline, below the centre, in font sizes.
inline constexpr double BaselineDrop = 0.35;
