#pragma once

#include <array>

#include "ui/form1/form1_table.h"

// Form1 on a screen too small for it (a 1366 x 768 laptop, a 1920 x 1080 screen at 150 %): the
// whole window is drawn at one smaller scale, every position, size and font of the table
// multiplied by the same factor, so it looks the same, only smaller. Every view of the window
// asks FitForm1 for the scale and builds itself from ScaleForm1 of it. No Qt.

// The smallest font the window may be drawn in: 8 pt, the size of the classic Windows dialog
// font, the smallest that screen fonts are drawn legibly in. The table's smallest font is
// 9.6 pt, so the window shrinks to 5/6 of its size at the most; a screen smaller still gets
// scroll bars instead.
inline constexpr double ReadableFontPoints = 8;

struct PixelSize {
  int Width, Height;
};

// A screen as the window sees it, all in the pixels the window is laid out in.
struct ScreenRoom {
  PixelSize Available;  // the screen without its task bars and docks
  PixelSize Frame;      // what the frame adds to the client area: both borders, the title bar
  int ScrollBar;        // the thickness of a scroll bar
  int Dpi = 96;         // 96 for Qt's device-independent pixels; a Win32 window aware of each
                        // monitor's DPI passes that monitor's
};

struct Form1Fit {
  double Scale;       // the factor on every position, size and font of the table; at most 1
  PixelSize Content;  // the scaled table's client area
  PixelSize Client;   // the window's client area: the content, or with scroll bars a part of it
  bool ScrollsAcross, ScrollsDown;
  // Where the frame's top-left corner goes, relative to the available area, so that a window
  // that had to be fitted stands in the middle of it.
  int FrameLeft, FrameTop;
};

// The table at `scale`: places (and the client area) in twips rounded to whole twips, fonts in
// points times `scale`; at scale 1 exactly the table.
struct ScaledForm1 {
  double Scale;
  TwipRect ClientArea;
  std::array<ControlSpec, Form1Table.size()> Controls;
};

// The scale below which the smallest font of the table would fall under ReadableFontPoints.
double MinimumForm1Scale();

// The largest scale, 1 at the most and MinimumForm1Scale at the least, at which the window
// with its frame fits the screen's available area; scroll bars where it still does not.
Form1Fit FitForm1(const ScreenRoom& screen);

// A window at scale 1 without scroll bars is left exactly as drawn, where the system puts it.
bool KeepsDrawnSize(const Form1Fit& fit);

ScaledForm1 ScaleForm1(double scale);

// Pixels at `dpi` dots per inch, the nearest whole pixel: 15 twips a pixel at 96.
int TwipsToPixels(int twips, int dpi);

// A label lower than its caption grows downwards to hold it: Label4, Label5 and Label13 were
// drawn lower than one line of their font, which would cut off the descenders of р, у, ц and
// the brackets. `captionHeight` is what the view measured its caption to need; other controls
// keep their place.
int ShownHeight(const ControlSpec& entry, int placedHeight, int captionHeight);

// The room kept around a control scrolled into view, and the step of one line of scrolling:
// the height of a text box of `table`, in pixels at `dpi`.
int ScrollLineHeight(const ScaledForm1& table, int dpi);

// The scroll position along one direction that brings a control at [start, end) of the view,
// `room` around it included, into the shown [0, shown), or as much of it as fits from its
// start; `scrolled` is the position now.
int RevealScroll(int scrolled, int start, int end, int shown, int room);
