#pragma once

#include "diagrams/case_sheet.h"
#include "diagrams/readable_panel.h"

// The drawing on the page «Эпюры» of every view: one diagram of a case with its caption above
// it, fitted into the view; its labels are never drawn below 8 pt: a smaller view scrolls.
// Sizes are pixels at 96 DPI (a view on another monitor scales them by its DPI).
inline constexpr double ViewMargin = 8;
inline const double SmallestViewText = PointsToPixels(SmallestLabelPoints, 96);  // label height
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

// The size a view of `width` x `height` must have for its labels to keep SmallestViewText:
// its own, or larger where that is too small.
struct ViewSize {
  double Width = 0;
  double Height = 0;
};
ViewSize ReadableViewSize(const CaseSource& source, DiagramKind kind, double width, double height,
                          double pixelsPerUnit = 1);
