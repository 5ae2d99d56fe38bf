#include "diagrams/readable_panel.h"

#include <algorithm>

double PointsToPixels(double points, double dpi) { return points * dpi / 72; }

static double LabelHeight(const CaseSource& source, DiagramKind kind, const PageRect& room,
                          double smallest) {
  const FittedPanel fitted = FitPanel(source, kind, room, smallest);
  return fitted.Panel.TextHeight * fitted.Mapping.Scale;
}

PageRect ReadablePanelRoom(const CaseSource& source, DiagramKind kind, const PageRect& room,
                           double smallest) {
  PageRect grown = room;
  // Once the labels are at their largest they grow with the scale alone: a few rounds of
  // growing by their shortfall reach a room that holds them.
  for (int round = 0; round < 8; ++round) {
    const FittedPanel fitted = FitPanel(source, kind, grown, smallest);
    const double shown = fitted.Panel.TextHeight * fitted.Mapping.Scale;
    if (!(shown < smallest)) break;
    const double factor = smallest / shown * 1.01;
    const Rectangle& view = fitted.Mapping.View;
    grown.Width = std::max(grown.Width, (view.Right - view.Left) * fitted.Mapping.Scale * factor);
    grown.Height = std::max(grown.Height, (view.Top - view.Bottom) * fitted.Mapping.Scale * factor);
  }
  if (grown.Width == room.Width && grown.Height == room.Height) return room;
  // The labels on the frame also widen the drawing, so that room may hold more than they need:
  // the least part of the growth that still holds them is found by halving.
  const auto part = [&](double t) {
    PageRect r = room;
    r.Width += t * (grown.Width - room.Width);
    r.Height += t * (grown.Height - room.Height);
    return r;
  };
  double enough = 1, tooLittle = 0;
  for (int step = 0; step < 12; ++step) {
    const double t = (enough + tooLittle) / 2;
    (LabelHeight(source, kind, part(t), smallest) < smallest ? tooLittle : enough) = t;
  }
  return part(enough);
}
