/*
 * Carries the Qt-free placing rule over to Qt's rectangles and back.
 */
#include "ui/window/results_placement.h"

#include "ui/results/results_placement.h"

static ScreenRect FromQt(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QRect PlaceBeside(const QRect& owner, const QSize& preferred, const QSize& minimum,
                  const QRect& screen) {
  // The ScreenRect arguments choose the Qt-free overload, so this is no call to itself.
  const ScreenRect place =
      PlaceBeside(FromQt(owner), {preferred.width(), preferred.height()},
                  {minimum.width(), minimum.height()}, FromQt(screen));
  return QRect(place.Left, place.Top, place.Width, place.Height);
}
