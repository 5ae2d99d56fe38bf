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

// A control of the fitted Form1 relative to its frame.
static ScreenRect InFrame(const TwipRect& place) {
  return {Border + TwipsToPixels(place.Left, 96), TitleBar + TwipsToPixels(place.Top, 96),
          TwipsToPixels(place.Width, 96), TwipsToPixels(place.Height, 96)};
}

// Form1 fitted to a screen and placed as the fit places it, with its number boxes, Command1
// and Label25 (in this order).
static ResultsRoom RoomOn(int width, int height) {
  const Form1Fit fit = FitForm1({{width, height}, Frame, 14, 96});
  ResultsRoom room;
  room.Screen = {0, 0, width, height};
  room.Form1 = {fit.FrameLeft, fit.FrameTop, fit.Client.Width + Frame.Width,
                fit.Client.Height + Frame.Height};
  for (const ControlSpec& c : ScaleForm1(fit.Scale).Controls) {
    if (c.Kind == ControlKind::TextBox && c.Box >= 3) room.NumberBoxes.push_back(InFrame(c.Place));
    if (c.Name == "Label25" || c.Name == "Command1") room.Uncovered.push_back(InFrame(c.Place));
  }
  room.Preferred = Preferred;
  room.Minimum = Minimum;
  return room;
}

static bool Inside(const ScreenRect& r, const ScreenRect& screen) {
  return r.Left >= screen.Left && r.Top >= screen.Top && r.Right() <= screen.Right() &&
         r.Bottom() <= screen.Bottom();
}

static int BoxesCovered(const ResultsRoom& room, const ScreenRect& form, const ScreenRect& r) {
  return int(std::count_if(room.NumberBoxes.begin(), room.NumberBoxes.end(), [&](ScreenRect box) {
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
                         testing::Values(SideBySide{1920, 1040, true},    // Form1 to the left edge
                                         SideBySide{2560, 1400, true},    // a little to the left
                                         SideBySide{3840, 2120, false}),  // room to its right
                         [](const auto& tested) {
                           return std::to_string(tested.param.Width) + "x" +
                                  std::to_string(tested.param.Height);
                         });

TEST(ResultsPlacement, FullHdMovesForm1ToTheLeftEdgeAndNarrowsTheResults) {
  const ResultsRoom room = RoomOn(1920, 1040);
  const ResultsPlace place = PlaceResults(room);
  EXPECT_EQ(place.Form1.Left, 0);
  EXPECT_EQ(place.Results.Left, room.Form1.Width + 8);
  EXPECT_EQ(place.Results.Right(), 1920);
  EXPECT_EQ(place.Results.Height, Preferred.Height);
}

static ScreenRect OnScreen(ScreenRect r, const ScreenRect& form) {
  r.Left += form.Left;
  r.Top += form.Top;
  return r;
}

// Where it does not, every place on the screen is tried by brute force, with Form1 where it
// is and at the left edge: where one at the opening size spares Label25, Command1 and the
// focused box, the window opens at that size over none of them and over no more boxes than
// such a place must cover; where none does, it is smaller, never below its minimum, and spares
// them where a place at its minimum does (where none does either, it stays large).
TEST(ResultsPlacement, OnALaptopOpensLargeAndSparesLabel25Command1AndTheFocus) {
  const ScreenSize pages{960, 700}, whole{780, 480};
  for (const auto& [width, height] :
       {std::pair{1366, 768}, std::pair{1366, 728}, std::pair{1280, 680}, std::pair{1920, 1040}}) {
    ResultsRoom room = RoomOn(width, height);
    room.Preferred = pages;
    room.Minimum = whole;
    ScreenRect atEdge = room.Form1;
    atEdge.Left = 0;
    const std::vector<ScreenRect> kept = room.Uncovered;
    for (int focused = -1; focused < int(room.NumberBoxes.size()); ++focused) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + ", focus on box " +
                   std::to_string(focused));
      room.Uncovered = kept;
      if (focused >= 0) room.Uncovered.push_back(room.NumberBoxes[focused]);
      const auto spares = [&](const ScreenRect& r, const ScreenRect& form) {
        return std::none_of(room.Uncovered.begin(), room.Uncovered.end(),
                            [&](ScreenRect k) { return Overlap(r, OnScreen(k, form)); });
      };
      const ScreenSize opening{std::min(pages.Width, width), std::min(pages.Height, height)};
      const int none = int(room.NumberBoxes.size()) + 1;
      bool anySpares = false;
      int fewest = none;
      for (const ScreenRect& form : {room.Form1, atEdge}) {
        for (int x = 0; x + whole.Width <= width; x += 2)
          for (int y = 0; y + whole.Height <= height; y += 2)
            anySpares = anySpares || spares({x, y, whole.Width, whole.Height}, form);
        for (int x = 0; x + opening.Width <= width; x += 2)
          for (int y = 0; y + opening.Height <= height; y += 2) {
            const ScreenRect r{x, y, opening.Width, opening.Height};
            if (spares(r, form)) fewest = std::min(fewest, BoxesCovered(room, form, r));
          }
      }
      const ResultsPlace place = PlaceResults(room);
      EXPECT_TRUE(place.Form1 == room.Form1 || place.Form1 == atEdge);
      EXPECT_TRUE(Inside(place.Results, room.Screen));
      EXPECT_EQ(spares(place.Results, place.Form1), anySpares);
      EXPECT_GE(place.Results.Width, whole.Width);
      EXPECT_GE(place.Results.Height, whole.Height);
      if (fewest < none) {
        EXPECT_EQ(place.Results.Width, opening.Width);
        EXPECT_EQ(place.Results.Height, opening.Height);
        EXPECT_EQ(BoxesCovered(room, place.Form1, place.Results), fewest);
      } else if (anySpares) {
        EXPECT_LT(place.Results.Width * place.Results.Height, opening.Width * opening.Height);
      }
    }
  }
}

// On a laptop's screen the window takes about two thirds of its width and most of its height
// when its pages ask for that, and it covers the instructions before the boxes: with the
// focus on Command1, it stands right of Label25, over none of the left column's boxes.
TEST(ResultsPlacement, OnALaptopCoversTheInstructionsFirst) {
  ResultsRoom room = RoomOn(1366, 768);
  room.Preferred = {960, 700};
  room.Minimum = {780, 480};
  const ResultsPlace place = PlaceResults(room);
  EXPECT_GE(place.Results.Width * 100, 1366 * 64);
  EXPECT_GE(place.Results.Height * 4, 768 * 3);
  const ScreenRect label25 = OnScreen(room.Uncovered[1], place.Form1);
  EXPECT_GE(place.Results.Left, label25.Right());
  // Text3 .. Text10, the left column, come first in the table.
  for (int box = 0; box < 8; ++box)
    EXPECT_FALSE(Overlap(place.Results, OnScreen(room.NumberBoxes[box], place.Form1))) << box;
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

INSTANTIATE_TEST_SUITE_P(Owners, ResultsPlacementBeside,
                         testing::Values(BesideCase{"RightOfTheOwner",
                                                    {100, 50, 1000, 700},
                                                    {800, 600},
                                                    {0, 0, 2560, 1400},
                                                    {1108, 50, 800, 600}},
                                         BesideCase{"LeftWhereTheRightHasNoRoom",
                                                    {1500, 0, 1000, 700},
                                                    {800, 600},
                                                    {0, 0, 2560, 1400},
                                                    {692, 0, 800, 600}},
                                         BesideCase{"NarrowedToTheRoomOnTheRight",
                                                    {0, 0, 1330, 780},
                                                    {800, 600},
                                                    {0, 0, 1920, 1040},
                                                    {1338, 0, 582, 600}},
                                         BesideCase{"NarrowedToTheRoomOnTheLeft",
                                                    {590, 0, 1330, 780},
                                                    {800, 600},
                                                    {0, 0, 1920, 1040},
                                                    {0, 0, 582, 600}},
                                         BesideCase{"LiftedToStayOnTheScreen",
                                                    {100, 500, 1000, 700},
                                                    {800, 600},
                                                    {0, 0, 2560, 1000},
                                                    {1108, 400, 800, 600}},
                                         BesideCase{"CutToAScreenSmallerThanItself",
                                                    {0, 0, 700, 500},
                                                    {1200, 900},
                                                    {0, 0, 1024, 768},
                                                    {0, 0, 1024, 768}},
                                         BesideCase{"SecondScreenWithAPanelOnTop",
                                                    {2000, 40, 900, 700},
                                                    {800, 600},
                                                    {1920, 30, 1920, 1050},
                                                    {2908, 40, 800, 600}}),
                         [](const auto& tested) { return std::string(tested.param.Title); });
