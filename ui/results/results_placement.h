#pragma once

// Where the results window opens beside its owner, for every view of it; no Qt.

// A rectangle of the screen in pixels: its left top corner and its size.
struct ScreenRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const ScreenRect&) const = default;
};

struct ScreenSize {
  int Width = 0;
  int Height = 0;
};

// The frame of a window that opens beside its owner's frame on a screen's available area:
// at its preferred size to the right of the owner where that fits, else to its left; else
// narrowed to the wider of the two rooms if that leaves at least its minimum width; else at
// the right edge of the screen, over the owner. It stays on the screen where it fits on it.
ScreenRect PlaceBeside(const ScreenRect& owner, ScreenSize preferred, ScreenSize minimum,
                       const ScreenRect& screen);
