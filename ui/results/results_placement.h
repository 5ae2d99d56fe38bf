#pragma once

#include <optional>
#include <vector>


// Where the results window opens the first time, beside Form1 or over as little of it as the
// screen allows, for every view of it; no Qt.

// A rectangle of the screen in pixels: its left top corner and its size.
struct ScreenRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool operator==(const ScreenRect&) const = default;
};

struct ScreenSize {
  int Width = 0;
  int Height = 0;
};

// The smallest results window that still shows the path, the tabs and a few lines, in pixels
// at 96 DPI: the Qt window's client area, the Win32 window's frame.
inline constexpr ScreenSize ResultsMinimumSize{420, 300};

bool Overlap(const ScreenRect& a, const ScreenRect& b);

struct ResultsRoom {
  ScreenRect Screen;  // the screen's available area
  ScreenRect Form1;   // Form1's frame
  // Form1's number boxes and the control with the keyboard focus, relative to the top-left
  // corner of Form1's frame.
  std::vector<ScreenRect> NumberBoxes;
  std::optional<ScreenRect> Focused;
  ScreenSize Preferred, Minimum;  // the results window's frame
};

struct ResultsPlace {
  ScreenRect Form1;    // Form1's frame: where it was, or moved toward the left edge
  ScreenRect Results;  // the results window's frame
};

// Where the screen holds both side by side (the results window narrowed down to its minimum
// width if need be), it goes beside Form1: to the right where that has room, else to the
// left, else Form1 moves toward the left edge as far as makes the room to its right. Where it
// does not, Form1 stays and the results window, at its preferred or its minimum size, covers
// as few number boxes as it can, never the control with the focus where any place avoids it;
// at equal boxes the larger size, then the least of Form1 covered.
ResultsPlace PlaceResults(const ResultsRoom& room);
