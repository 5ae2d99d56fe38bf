#include "ui/results/results_placement.h"

#include <algorithm>

// A little room between the two frames, so they read as two windows.
static constexpr int Gap = 8;

ScreenRect PlaceBeside(const ScreenRect& owner, ScreenSize preferred, ScreenSize minimum,
                       const ScreenRect& screen) {
  const int screenEnd = screen.Left + screen.Width;
  const int rightStart = owner.Left + owner.Width + Gap;
  const int roomRight = screenEnd - rightStart;
  const int roomLeft = owner.Left - Gap - screen.Left;
  int width = std::min(preferred.Width, screen.Width);
  const int height = std::min(preferred.Height, screen.Height);

  int x = screenEnd - width;
  if (roomRight >= width) {
    x = rightStart;
  } else if (roomLeft >= width) {
    x = owner.Left - Gap - width;
  } else if (std::max(roomRight, roomLeft) >= minimum.Width) {
    width = std::max(roomRight, roomLeft);
    x = roomRight >= roomLeft ? rightStart : screen.Left;
  }
  const int y = std::min(owner.Top, screen.Top + screen.Height - height);
  return {std::max(x, screen.Left), std::max(y, screen.Top), width, height};
}
