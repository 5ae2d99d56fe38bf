#include "diagrams/readable_panel.h"

#include <algorithm>

double PointsToPixels(double points, double dpi) { return points * dpi / 72; }

PageRect ReadablePanelRoom(const CaseSource& source, DiagramKind kind, const PageRect& room,
                           double smallest) {
  PageRect grown = room;
  // The labels are at their largest: from here they grow with the scale alone, so a few
  // rounds of growing by their shortfall settle it.
  for (int round = 0; round < 8; ++round) {
    const FittedPanel fitted = FitPanel(source, kind, grown, smallest);
    const double shown = fitted.Panel.TextHeight * fitted.Mapping.Scale;
    if (!(shown < smallest)) break;
    const double factor = smallest / shown * 1.01;
    const Rectangle& view = fitted.Mapping.View;
    grown.Width = std::max(grown.Width, (view.Right - view.Left) * fitted.Mapping.Scale * factor);
    grown.Height = std::max(grown.Height, (view.Top - view.Bottom) * fitted.Mapping.Scale * factor);
  }
  return grown;
}
