#pragma once

#include "diagrams/case_sheet.h"

// A diagram on screen is never drawn with labels too small to read: below a size, its page
// scrolls instead. No Qt.

// The smallest label a reader can read on screen: 8 pt, as the window's own smallest font.
inline constexpr double SmallestLabelPoints = 8;

// Points in pixels of a screen of `dpi` dots per inch.
double PointsToPixels(double points, double dpi);

// The room a panel must be drawn in for FitPanel to keep its labels at least `smallest` high:
// `room` itself where they already are; else `room` grown, in each direction that limits the
// drawing's scale, just enough for them. It starts where `room` does.
PageRect ReadablePanelRoom(const CaseSource& source, DiagramKind kind, const PageRect& room,
                           double smallest);
