#include "ui/window/results_placement.h"

#include <algorithm>

// A little room between the two frames, so they read as two windows.
static constexpr int Gap = 8;

QRect PlaceBeside(const QRect& owner, const QSize& preferred, const QSize& minimum,
                  const QRect& screen) {
  const int screenEnd = screen.left() + screen.width();
  const int rightStart = owner.left() + owner.width() + Gap;
  const int roomRight = screenEnd - rightStart;
  const int roomLeft = owner.left() - Gap - screen.left();
  int width = std::min(preferred.width(), screen.width());
  const int height = std::min(preferred.height(), screen.height());

  int x = screenEnd - width;
  if (roomRight >= width) {
    x = rightStart;
  } else if (roomLeft >= width) {
    x = owner.left() - Gap - width;
  } else if (std::max(roomRight, roomLeft) >= minimum.width()) {
    width = std::max(roomRight, roomLeft);
    x = roomRight >= roomLeft ? rightStart : screen.left();
  }
  const int y = std::min(owner.top(), screen.top() + screen.height() - height);
  return QRect(std::max(x, screen.left()), std::max(y, screen.top()), width, height);
}
