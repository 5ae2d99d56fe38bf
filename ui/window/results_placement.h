#pragma once

#include <QRect>
#include <QSize>

// The frame of a window that opens beside its owner's frame on a screen's available area:
// at its preferred size to the right of the owner where that fits, else to its left; else
// narrowed to the wider of the two rooms if that leaves at least its minimum width; else at
// the right edge of the screen, over the owner. It stays on the screen where it fits on it.
QRect PlaceBeside(const QRect& owner, const QSize& preferred, const QSize& minimum,
                  const QRect& screen);
