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
  // Relative to the top-left corner of Form1's frame: its number boxes, and what the student
  // must see after a press: Label25, Command1 and the control with the keyboard focus.
  std::vector<ScreenRect> NumberBoxes;
  std::vector<ScreenRect> Uncovered;
  // The results window's frame: the size its pages ask for, and the least that shows a whole
  // report line and a whole frame.
  ScreenSize Preferred, Minimum;
};

struct ResultsPlace {
  ScreenRect Form1;    // Form1's frame: where it was, or moved toward the left edge
  ScreenRect Results;  // the results window's frame
};

// The results window opens at its preferred size (never below its minimum, within the
// screen). Where the screen holds it beside Form1 at its minimum width or more, it goes there:
// to the right where that has room, else to the left, else Form1 moves toward the left edge as
// far as makes the room to its right. Where it does not, Form1 stays and the results window
// goes over it: never over Label25, Command1 or the focused control where any place avoids
// them, shrinking toward its minimum only as far as that needs; then over as few number boxes
// as it can, so over the instructions first; then over as little of Form1 as it can, Form1
// moving to the left edge where that leaves less of it covered.
ResultsPlace PlaceResults(const ResultsRoom& room);
