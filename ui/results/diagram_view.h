#pragma once

#include "diagrams/case_sheet.h"

// The drawing on the page «Эпюры» of every view: one diagram of a case with its caption above
// it, fitted into the view; its labels keep a readable size however small the view is.
// Sizes are pixels at 96 DPI (a view on another monitor scales them by its DPI).
inline constexpr double ViewMargin = 8;
inline constexpr double SmallestViewText = 10;  // label height
inline constexpr double ViewCaptionSize = 17;

// The caption's line (its centre at Y + Height / 2) and the drawing under it, in a view of
// `width` x `height` drawn at `pixelsPerUnit` times the sizes above.
struct DiagramViewLayout {
  PageRect Caption;
  double CaptionSize = 0;
  FittedPanel Drawing;
};
DiagramViewLayout LayOutDiagramView(const CaseSource& source, DiagramKind kind, double width,
                                    double height, double pixelsPerUnit = 1);
