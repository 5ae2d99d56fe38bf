#include "ui/results/diagram_view.h"

DiagramViewLayout LayOutDiagramView(const CaseSource& source, DiagramKind kind, double width,
                                    double height, double pixelsPerUnit) {
  const double margin = ViewMargin * pixelsPerUnit;
  const double caption = ViewCaptionSize * pixelsPerUnit;
  const double top = margin + 1.6 * caption;
  return {
      .Caption = {margin, margin, width - 2 * margin, caption},
      .CaptionSize = caption,
      .Drawing = FitPanel(source, kind, {margin, top, width - 2 * margin, height - top - margin},
                          SmallestViewText * pixelsPerUnit)};
}
