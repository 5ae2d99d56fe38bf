/*
 * Places a case's diagram under its caption in a view and tells how large that view must be for
 * readable labels, both measured against the same room for the drawing.
 */
#include "ui/results/diagram_view.h"

#include <algorithm>

// The drawing's room under the caption.
static PageRect DrawingRoom(double width, double height, double pixelsPerUnit) {
  const double margin = ViewMargin * pixelsPerUnit;
  // At scale 1 the room starts at 8 + 1.6 * 17 = 35.2, 10.2 below the caption's end at 25.
  const double top = margin + 1.6 * ViewCaptionSize * pixelsPerUnit;
  return {margin, top, width - 2 * margin, height - top - margin};
}

DiagramViewLayout LayOutDiagramView(const CaseSource& source, DiagramKind kind, double width,
                                    double height, double pixelsPerUnit) {
  const double margin = ViewMargin * pixelsPerUnit;
  const double caption = ViewCaptionSize * pixelsPerUnit;
  return {.Caption = {margin, margin, width - 2 * margin, caption},
          .CaptionSize = caption,
          .Drawing = FitPanel(source, kind, DrawingRoom(width, height, pixelsPerUnit),
                              SmallestViewText * pixelsPerUnit)};
}

ViewSize ReadableViewSize(const CaseSource& source, DiagramKind kind, double width, double height,
                          double pixelsPerUnit) {
  const PageRect room = DrawingRoom(width, height, pixelsPerUnit);
  const PageRect needed = ReadablePanelRoom(source, kind, room, SmallestViewText * pixelsPerUnit);
  // Margins and caption keep their size, so what the room lacks is added to the view one for one.
  return {std::max(width, width + needed.Width - room.Width),
          std::max(height, height + needed.Height - room.Height)};
}
