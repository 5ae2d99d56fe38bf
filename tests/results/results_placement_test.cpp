#include "ui/results/results_placement.h"

#include <gtest/gtest.h>

#include "ui/form1/form1_fit.h"

#include <algorithm>
#include <string>

// A title bar and borders of a usual desktop: 4 pixels each side, a title bar of 30.
constexpr PixelSize Frame{8, 38};
constexpr int Border = 4, TitleBar = 30;
// The results window's frame: its size hint and its minimum, each with the frame.
constexpr ScreenSize Preferred{908, 700}, Minimum{428, 338};

// Form1 fitted to a screen and placed as the fit places it, with its number boxes.
static ResultsRoom RoomOn(int width, int height) {
  const Form1Fit fit = FitForm1({{width, height}, Frame, 14, 96});
  ResultsRoom room;
  room.Screen = {0, 0, width, height};
  room.Form1 = {fit.FrameLeft, fit.FrameTop, fit.Client.Width + Frame.Width,
                fit.Client.Height + Frame.Height};
  for (const ControlSpec& c : ScaleForm1(fit.Scale).Controls)
    if (c.Kind == ControlKind::TextBox && c.Box >= 3)
      room.NumberBoxes.push_back({Border + TwipsToPixels(c.Place.Left, 96),
                                  TitleBar + TwipsToPixels(c.Place.Top, 96),
                                  TwipsToPixels(c.Place.Width, 96),
                                  TwipsToPixels(c.Place.Height, 96)});
  room.Preferred = Preferred;
  room.Minimum = Minimum;
  return room;
}

static bool Inside(const ScreenRect& r, const ScreenRect& screen) {
  return r.Left >= screen.Left && r.Top >= screen.Top && r.Right() <= screen.Right() &&
         r.Bottom() <= screen.Bottom();
}

static int BoxesCovered(const ResultsRoom& room, const ScreenRect& form, const ScreenRect& r) {
  return int(std::count_if(room.NumberBoxes.begin(), room.NumberBoxes.end(),
                           [&](ScreenRect box) {
                             box.Left += form.Left;
                             box.Top += form.Top;
                             return Overlap(r, box);
                           }));
}

struct SideBySide {
  int Width, Height;
  bool Form1Moves;
};

class ResultsPlacementSideBySide : public testing::TestWithParam<SideBySide> {};

// Where the screen holds both, neither covers the other and both stay on the screen; Form1
// moves only where it must, and only as far as the room needs.
TEST_P(ResultsPlacementSideBySide, WhereTheScreenHoldsBoth) {
  const ResultsRoom room = RoomOn(GetParam().Width, GetParam().Height);
  const ResultsPlace place = PlaceResults(room);
  EXPECT_FALSE(Overlap(place.Form1, place.Results));
  EXPECT_TRUE(Inside(place.Form1, room.Screen));
  EXPECT_TRUE(Inside(place.Results, room.Screen));
  EXPECT_GE(place.Results.Width, Minimum.Width);
  EXPECT_EQ(place.Form1.Top, room.Form1.Top);
  EXPECT_EQ(place.Form1.Width, room.Form1.Width);
  EXPECT_EQ(place.Results.Top, room.Form1.Top);
  EXPECT_EQ(place.Form1.Left != room.Form1.Left, GetParam().Form1Moves);
  if (GetParam().Form1Moves) {
    EXPECT_LT(place.Form1.Left, room.Form1.Left);
    // Form1 moved no further than the results window needed, at its width on this screen.
    EXPECT_TRUE(place.Form1.Left == room.Screen.Left ||
                place.Results.Right() == room.Screen.Right())
        << place.Form1.Left;
    EXPECT_EQ(place.Results.Left, place.Form1.Right() + 8);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultsPlacementSideBySide,
                         testing::Values(SideBySide{1920, 1040, true},   // Form1 to the left edge
                                         SideBySide{2560, 1400, true},   // a little to the left
                                         SideBySide{3840, 2120, false}), // room to its right
                         [](const auto& info) {
                           return std::to_string(info.param.Width) + "x" +
                                  std::to_string(info.param.Height);
                         });

TEST(ResultsPlacement, FullHdMovesForm1ToTheLeftEdgeAndNarrowsTheResults) {
  const ResultsRoom room = RoomOn(1920, 1040);
  const ResultsPlace place = PlaceResults(room);
  EXPECT_EQ(place.Form1.Left, 0);
  EXPECT_EQ(place.Results.Left, room.Form1.Width + 8);
  EXPECT_EQ(place.Results.Right(), 1920);
  EXPECT_EQ(place.Results.Height, Preferred.Height);
}

// Where it does not, every place on the screen, at either size, is tried by brute force: no
// place covers fewer boxes than the one chosen, and none of them the focused box. A results
// window that may not shrink below 560 x 400 must cover some boxes on these screens.
TEST(ResultsPlacement, OnASmallScreenCoversTheFewestBoxesAndNeverTheFocusedOne) {
  for (const auto& [width, height, minimum] :
       {std::tuple{1366, 728, Minimum}, std::tuple{1280, 680, Minimum},
        std::tuple{1366, 728, ScreenSize{560, 400}}, std::tuple{1280, 680, ScreenSize{560, 400}}}) {
    ResultsRoom room = RoomOn(width, height);
    room.Minimum = minimum;
    for (int focused = -1; focused < int(room.NumberBoxes.size()); ++focused) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + ", minimum " +
                   std::to_string(minimum.Width) + "x" + std::to_string(minimum.Height) +
                   ", focus on box " +
                   std::to_string(focused));
      room.Focused.reset();
      ScreenRect focus{};
      if (focused >= 0) {
        room.Focused = room.NumberBoxes[focused];
        focus = {room.Form1.Left + room.Focused->Left, room.Form1.Top + room.Focused->Top,
                 room.Focused->Width, room.Focused->Height};
      }
      const ResultsPlace place = PlaceResults(room);
      EXPECT_EQ(place.Form1, room.Form1);
      EXPECT_TRUE(Inside(place.Results, room.Screen));
      const int none = int(room.NumberBoxes.size()) + 1;
      int fewest = none, fewestOverTheFocus = none;
      for (const ScreenSize size : {Preferred, minimum})
        for (int x = 0; x + size.Width <= width; x += 2)
          for (int y = 0; y + size.Height <= height; y += 2) {
            const ScreenRect r{x, y, size.Width, size.Height};
            const int covered = BoxesCovered(room, room.Form1, r);
            if (!room.Focused || !Overlap(r, focus)) fewest = std::min(fewest, covered);
            fewestOverTheFocus = std::min(fewestOverTheFocus, covered);
          }
      // Only where no place spares the focused box may the window cover it.
      if (fewest < none) {
        EXPECT_FALSE(room.Focused && Overlap(place.Results, focus));
        EXPECT_EQ(BoxesCovered(room, room.Form1, place.Results), fewest);
      } else {
        EXPECT_EQ(BoxesCovered(room, room.Form1, place.Results), fewestOverTheFocus);
      }
    }
  }
}

// Beside an owner without boxes: owner, preferred size, screen and the place taken, the
// minimum 420 x 300.
struct BesideCase {
  const char* Title;
  ScreenRect Owner;
  ScreenSize Preferred;
  ScreenRect Screen;
  ScreenRect Place;
};

void PrintTo(const BesideCase& c, std::ostream* os) { *os << c.Title; }

class ResultsPlacementBeside : public testing::TestWithParam<BesideCase> {};

TEST_P(ResultsPlacementBeside, TakesThisPlace) {
  ResultsRoom room;
  room.Screen = GetParam().Screen;
  room.Form1 = GetParam().Owner;
  room.Preferred = GetParam().Preferred;
  room.Minimum = {420, 300};
  const ResultsPlace place = PlaceResults(room);
  EXPECT_EQ(place.Results, GetParam().Place);
  EXPECT_EQ(place.Form1, GetParam().Owner);
  EXPECT_TRUE(Inside(place.Results, room.Screen));
}

INSTANTIATE_TEST_SUITE_P(
    Owners, ResultsPlacementBeside,
    testing::Values(
        BesideCase{"RightOfTheOwner", {100, 50, 1000, 700}, {800, 600}, {0, 0, 2560, 1400},
                   {1108, 50, 800, 600}},
        BesideCase{"LeftWhereTheRightHasNoRoom", {1500, 0, 1000, 700}, {800, 600},
                   {0, 0, 2560, 1400}, {692, 0, 800, 600}},
        BesideCase{"NarrowedToTheRoomOnTheRight", {0, 0, 1330, 780}, {800, 600},
                   {0, 0, 1920, 1040}, {1338, 0, 582, 600}},
        BesideCase{"NarrowedToTheRoomOnTheLeft", {590, 0, 1330, 780}, {800, 600},
                   {0, 0, 1920, 1040}, {0, 0, 582, 600}},
        BesideCase{"LiftedToStayOnTheScreen", {100, 500, 1000, 700}, {800, 600},
                   {0, 0, 2560, 1000}, {1108, 400, 800, 600}},
        BesideCase{"CutToAScreenSmallerThanItself", {0, 0, 700, 500}, {1200, 900},
                   {0, 0, 1024, 768}, {0, 0, 1024, 768}},
        BesideCase{"SecondScreenWithAPanelOnTop", {2000, 40, 900, 700}, {800, 600},
                   {1920, 30, 1920, 1050}, {2908, 40, 800, 600}}),
    [](const auto& info) { return std::string(info.param.Title); });
