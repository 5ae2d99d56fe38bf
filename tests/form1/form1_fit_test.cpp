#include "ui/form1/form1_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

// The window as drawn: 19692 x 11076 twips of client area are 1313 x 738 pixels at 96 DPI.
constexpr PixelSize Drawn{1313, 738};
// A title bar and borders of a usual desktop, and a usual scroll bar.
constexpr PixelSize Frame{8, 38};
constexpr int Bar = 14;

static ScreenRoom Screen(int width, int height, int dpi = 96) {
  return {{width, height}, Frame, Bar, dpi};
}

static std::string Describe(const ScreenRoom& s) {
  return std::to_string(s.Available.Width) + "x" + std::to_string(s.Available.Height) + " at " +
         std::to_string(s.Dpi) + " DPI";
}

// What must hold on every screen, whatever its size.
static void ExpectSound(const ScreenRoom& screen, const Form1Fit& fit) {
  SCOPED_TRACE(Describe(screen));
  const int roomWidth = screen.Available.Width - screen.Frame.Width;
  const int roomHeight = screen.Available.Height - screen.Frame.Height;
  EXPECT_GE(fit.Scale, MinimumForm1Scale());
  EXPECT_LE(fit.Scale, 1.0);
  EXPECT_LE(fit.Client.Width, std::max(1, roomWidth));
  EXPECT_LE(fit.Client.Height, std::max(1, roomHeight));
  EXPECT_GE(fit.Client.Width, 1);
  EXPECT_GE(fit.Client.Height, 1);
  EXPECT_GE(fit.FrameLeft, 0);
  EXPECT_GE(fit.FrameTop, 0);
  EXPECT_LE(fit.FrameLeft + fit.Client.Width + screen.Frame.Width,
            std::max(screen.Available.Width, fit.Client.Width + screen.Frame.Width));

  // What the scroll bars leave of the client area shows the content, or scrolls over it.
  const int shownWidth = fit.Client.Width - (fit.ScrollsDown ? screen.ScrollBar : 0);
  const int shownHeight = fit.Client.Height - (fit.ScrollsAcross ? screen.ScrollBar : 0);
  EXPECT_EQ(fit.ScrollsAcross, fit.Content.Width > shownWidth);
  EXPECT_EQ(fit.ScrollsDown, fit.Content.Height > shownHeight);
  if (fit.ScrollsAcross || fit.ScrollsDown) {
    // Only a window already as small as its fonts allow gets scroll bars.
    EXPECT_EQ(fit.Scale, MinimumForm1Scale());
  } else {
    EXPECT_EQ(fit.Client.Width, fit.Content.Width);
    EXPECT_EQ(fit.Client.Height, fit.Content.Height);
  }
  if (fit.Scale < 1 && fit.Scale > MinimumForm1Scale()) {
    // The largest scale that fits: the tighter direction is filled to its last pixel or so.
    EXPECT_TRUE(roomWidth - fit.Content.Width <= 1 || roomHeight - fit.Content.Height <= 1)
        << fit.Content.Width << "x" << fit.Content.Height << " in " << roomWidth << "x"
        << roomHeight;
  }
}

TEST(Form1Fit, LargeScreensKeepTheWindowAsDrawn) {
  const ScreenRoom screens[] = {Screen(1920, 1040), Screen(2560, 1400), Screen(1600, 860),
                                // Exactly room enough, in both directions and in each.
                                Screen(Drawn.Width + Frame.Width, Drawn.Height + Frame.Height),
                                Screen(Drawn.Width + Frame.Width, 2000),
                                Screen(3000, Drawn.Height + Frame.Height)};
  for (const ScreenRoom& screen : screens) {
    SCOPED_TRACE(Describe(screen));
    const Form1Fit fit = FitForm1(screen);
    EXPECT_EQ(fit.Scale, 1.0);
    EXPECT_EQ(fit.Content.Width, Drawn.Width);
    EXPECT_EQ(fit.Content.Height, Drawn.Height);
    EXPECT_EQ(fit.Client.Width, Drawn.Width);
    EXPECT_EQ(fit.Client.Height, Drawn.Height);
    EXPECT_TRUE(KeepsDrawnSize(fit));
    ExpectSound(screen, fit);
  }
}

TEST(Form1Fit, OnePixelShortShrinksTheWholeWindow) {
  const ScreenRoom screens[] = {Screen(Drawn.Width + Frame.Width, Drawn.Height + Frame.Height - 1),
                                Screen(Drawn.Width + Frame.Width - 1, Drawn.Height + Frame.Height)};
  for (const ScreenRoom& screen : screens) {
    const Form1Fit fit = FitForm1(screen);
    EXPECT_LT(fit.Scale, 1.0);
    EXPECT_GT(fit.Scale, 0.99);
    EXPECT_FALSE(KeepsDrawnSize(fit));
    EXPECT_FALSE(fit.ScrollsAcross || fit.ScrollsDown);
    ExpectSound(screen, fit);
  }
}

// Students' laptops: the window shrinks until it fits, and stays whole, without scroll bars.
TEST(Form1Fit, LaptopScreensShowTheWholeWindowSmaller) {
  struct Case {
    const char* What;
    ScreenRoom Screen;
  };
  const Case cases[] = {
      {"1366 x 768 with a 40 px task bar", Screen(1366, 728)},
      {"1920 x 1080 at 150 %, a 32 px task bar", Screen(1280, 688)},
      {"the same in the monitor's own pixels", Screen(1920, 1032, 144)},
      {"1280 x 800 with a 28 px top bar", Screen(1280, 772)},
      {"1280 x 720 without a task bar", Screen(1280, 720)},
      {"1440 x 900 at 125 %", Screen(1152, 680)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const Form1Fit fit = FitForm1(c.Screen);
    EXPECT_LT(fit.Scale, 1.0);
    EXPECT_GT(fit.Scale, MinimumForm1Scale());
    EXPECT_FALSE(fit.ScrollsAcross || fit.ScrollsDown);
    // Shrunk in proportion: both sides of the client area by the same factor, to the pixel.
    const double pixelsPerTwip = c.Screen.Dpi / 1440.0;
    EXPECT_NEAR(fit.Content.Width, 19692 * pixelsPerTwip * fit.Scale, 1.0);
    EXPECT_NEAR(fit.Content.Height, 11076 * pixelsPerTwip * fit.Scale, 1.0);
    // Centred in the available area.
    EXPECT_LE(
        std::abs(2 * fit.FrameLeft + fit.Client.Width + Frame.Width - c.Screen.Available.Width), 1);
    EXPECT_LE(
        std::abs(2 * fit.FrameTop + fit.Client.Height + Frame.Height - c.Screen.Available.Height),
        1);
    ExpectSound(c.Screen, fit);
  }
}

// The rule holds on every screen from tiny to large, and a larger screen never gives a smaller
// window.
TEST(Form1Fit, EveryScreenSizeGivesASoundFit) {
  for (int dpi : {96, 120, 144, 192}) {
    for (int width : {320, 800, 1024, 1100, 1280, 1366, 1600}) {
      double last = 0;
      for (int height = 0; height <= 1200; ++height) {
        const ScreenRoom screen = Screen(width * dpi / 96, height * dpi / 96, dpi);
        const Form1Fit fit = FitForm1(screen);
        ExpectSound(screen, fit);
        EXPECT_GE(fit.Scale, last) << Describe(screen);
        last = fit.Scale;
        if (HasFailure()) return;
      }
    }
  }
}

// The same screen in Qt's device-independent pixels and in a DPI-aware window's own pixels.
TEST(Form1Fit, ScaleDoesNotDependOnTheScreensDpi) {
  for (int height : {600, 688, 720, 768}) {
    const Form1Fit logical = FitForm1({{1280, height}, Frame, Bar, 96});
    for (int dpi : {144, 192}) {
      SCOPED_TRACE(std::to_string(height) + " px at " + std::to_string(dpi) + " DPI");
      const double ratio = dpi / 96.0;
      const Form1Fit own = FitForm1({{int(1280 * ratio), int(height * ratio)},
                                     {int(Frame.Width * ratio), int(Frame.Height * ratio)},
                                     int(Bar * ratio),
                                     dpi});
      EXPECT_NEAR(own.Scale, logical.Scale, 1e-12);
      EXPECT_NEAR(own.Content.Width, logical.Content.Width * ratio, ratio);
      EXPECT_NEAR(own.Content.Height, logical.Content.Height * ratio, ratio);
      EXPECT_EQ(own.ScrollsAcross, logical.ScrollsAcross);
      EXPECT_EQ(own.ScrollsDown, logical.ScrollsDown);
    }
  }
}

TEST(Form1Fit, TooSmallScreensScrollAtTheSmallestReadableScale) {
  struct Case {
    const char* What;
    ScreenRoom Screen;
    bool Across, Down;
  };
  const Case cases[] = {
      {"1024 x 768: too narrow", Screen(1024, 728), true, false},
      {"1280 x 600: too low", Screen(1280, 600), false, true},
      {"1366 x 768 at 125 %", Screen(1093, 582), true, true},
      {"800 x 600", Screen(800, 600), true, true},
      {"no room at all", Screen(0, 0), true, true},
      {"a frame larger than the screen", {{100, 20}, {120, 40}, Bar, 96}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const Form1Fit fit = FitForm1(c.Screen);
    EXPECT_EQ(fit.Scale, MinimumForm1Scale());
    EXPECT_EQ(fit.ScrollsAcross, c.Across);
    EXPECT_EQ(fit.ScrollsDown, c.Down);
    ExpectSound(c.Screen, fit);
  }
  // Scrolling one way only: the other direction shows all, scroll bar included.
  const Form1Fit narrow = FitForm1(Screen(1024, 728));
  EXPECT_EQ(narrow.Client.Width, 1024 - Frame.Width);
  EXPECT_EQ(narrow.Client.Height, narrow.Content.Height + Bar);
}

TEST(Form1Fit, SmallestScaleKeepsTheSmallestFontReadable) {
  const ScaledForm1 smallest = ScaleForm1(MinimumForm1Scale());
  double least = smallest.Controls.front().Font.Points;
  for (const ControlSpec& entry : smallest.Controls) least = std::min(least, entry.Font.Points);
  EXPECT_DOUBLE_EQ(least, ReadableFontPoints);
  // The smallest fonts of the table are 9.6 pt: Label19 and the status line.
  EXPECT_DOUBLE_EQ(MinimumForm1Scale(), 8 / 9.6);
}

TEST(Form1Fit, ScaleOneIsTheTableItself) {
  const ScaledForm1 same = ScaleForm1(1);
  EXPECT_EQ(same.ClientArea.Width, Form1ClientArea.Width);
  EXPECT_EQ(same.ClientArea.Height, Form1ClientArea.Height);
  for (size_t i = 0; i < Form1Table.size(); ++i) {
    const ControlSpec& a = same.Controls[i];
    const ControlSpec& b = Form1Table[i];
    SCOPED_TRACE(std::string(b.Name));
    EXPECT_EQ(a.Place.Left, b.Place.Left);
    EXPECT_EQ(a.Place.Top, b.Place.Top);
    EXPECT_EQ(a.Place.Width, b.Place.Width);
    EXPECT_EQ(a.Place.Height, b.Place.Height);
    EXPECT_EQ(a.Font.Points, b.Font.Points);
  }
}

// A scaled table is the table, only smaller: the same controls in the same order, each place
// and font in proportion, every control still inside the client area, and no two controls
// changing sides of each other.
TEST(Form1Fit, ScaledTableKeepsOrderAndProportions) {
  for (double scale : {0.97, 0.9, 0.87, MinimumForm1Scale()}) {
    SCOPED_TRACE(scale);
    const ScaledForm1 scaled = ScaleForm1(scale);
    EXPECT_NEAR(scaled.ClientArea.Width, Form1ClientArea.Width * scale, 0.5);
    EXPECT_NEAR(scaled.ClientArea.Height, Form1ClientArea.Height * scale, 0.5);
    for (size_t i = 0; i < Form1Table.size(); ++i) {
      const ControlSpec& a = scaled.Controls[i];
      const ControlSpec& b = Form1Table[i];
      SCOPED_TRACE(std::string(b.Name));
      EXPECT_EQ(a.Name, b.Name);
      EXPECT_EQ(a.Kind, b.Kind);
      EXPECT_EQ(a.Box, b.Box);
      EXPECT_EQ(a.Caption, b.Caption);
      EXPECT_EQ(a.Font.Family, b.Font.Family);
      EXPECT_EQ(a.Font.Bold, b.Font.Bold);
      EXPECT_EQ(a.Font.Italic, b.Font.Italic);
      EXPECT_EQ(a.Align, b.Align);
      EXPECT_EQ(a.Wraps, b.Wraps);
      EXPECT_EQ(a.Colour.has_value(), b.Colour.has_value());
      EXPECT_DOUBLE_EQ(a.Font.Points, b.Font.Points * scale);
      // Every edge within half a twip of its place times the scale.
      EXPECT_NEAR(a.Place.Left, b.Place.Left * scale, 0.5);
      EXPECT_NEAR(a.Place.Top, b.Place.Top * scale, 0.5);
      EXPECT_NEAR(a.Place.Left + a.Place.Width, (b.Place.Left + b.Place.Width) * scale, 0.5);
      EXPECT_NEAR(a.Place.Top + a.Place.Height, (b.Place.Top + b.Place.Height) * scale, 0.5);
      EXPECT_LE(a.Place.Left + a.Place.Width, scaled.ClientArea.Width);
      EXPECT_LE(a.Place.Top + a.Place.Height, scaled.ClientArea.Height);
      for (size_t j = 0; j < Form1Table.size(); ++j) {
        const ControlSpec& c = scaled.Controls[j];
        const ControlSpec& d = Form1Table[j];
        if (b.Place.Left < d.Place.Left) {
          EXPECT_LE(a.Place.Left, c.Place.Left) << d.Name;
        }
        if (b.Place.Top < d.Place.Top) {
          EXPECT_LE(a.Place.Top, c.Place.Top) << d.Name;
        }
        // A control that ended left of (above) another's start still does.
        if (b.Place.Left + b.Place.Width <= d.Place.Left) {
          EXPECT_LE(a.Place.Left + a.Place.Width, c.Place.Left) << d.Name;
        }
        if (b.Place.Top + b.Place.Height <= d.Place.Top) {
          EXPECT_LE(a.Place.Top + a.Place.Height, c.Place.Top) << d.Name;
        }
      }
    }
  }
}

TEST(Form1Fit, TwipsToPixelsRoundsToTheNearestPixel) {
  struct Case {
    int Twips, Dpi, Pixels;
  };
  const Case cases[] = {{19692, 96, 1313}, {11076, 96, 738},   {7, 96, 0},
                        {8, 96, 1},        {15, 96, 1},        {0, 96, 0},
                        {15, 144, 2},      {11076, 144, 1108}, {19692, 192, 2626}};
  for (const Case& c : cases)
    EXPECT_EQ(TwipsToPixels(c.Twips, c.Dpi), c.Pixels) << c.Twips << " twips at " << c.Dpi;
}

// A control scrolled into view keeps the room around it; one taller than the view shows its
// start. Positions are in the view: 0 is the shown edge.
TEST(RevealScroll, BringsTheControlWithItsRoomIntoView) {
  struct Case {
    const char* Title;
    int Start, End, Expected;
  };
  constexpr int Scrolled = 300, Shown = 200, Room = 19;
  const Case cases[] = {
      {"in view", 50, 70, Scrolled},
      {"its room cut off above", 10, 30, Scrolled - 9},
      {"above the view", -60, -40, Scrolled - 79},
      {"its room cut off below", 170, 190, Scrolled + 9},
      {"below the view", 400, 420, Scrolled + 239},
      {"taller than the view", 120, 420, Scrolled + 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Title);
    EXPECT_EQ(RevealScroll(Scrolled, c.Start, c.End, Shown, Room), c.Expected);
  }
}

// Only a label grows to hold its caption; a box or the button keeps the height it was drawn.
TEST(ShownHeight, OnlyALabelGrowsToItsCaption) {
  for (const ControlSpec& entry : Form1Table) {
    SCOPED_TRACE(std::string(entry.Name));
    const bool label = entry.Kind == ControlKind::Label;
    EXPECT_EQ(ShownHeight(entry, 17, 21), label ? 21 : 17);
    EXPECT_EQ(ShownHeight(entry, 17, 12), 17);
  }
}
