// The box tests the label placement relies on, and the placement's promise on a crowded spot.

#include "diagrams/label_placement.h"

#include <gtest/gtest.h>

TEST(SegmentCrossesBox, ByTheSegmentsPlaceAgainstAUnitBox) {
  const Rectangle unit{0, 0, 1, 1};
  struct Case {
    const char* What;
    Segment S;
    bool Crosses;
  };
  const Case cases[] = {
      {"inside", {{0.2, 0.2}, {0.8, 0.8}}, true},
      {"through, horizontal", {{-1, 0.5}, {2, 0.5}}, true},
      {"through, vertical", {{0.5, -1}, {0.5, 2}}, true},
      {"one end inside", {{0.5, 0.5}, {3, 3}}, true},
      {"across a corner", {{-0.2, 0.7}, {0.3, 1.2}}, true},
      {"past a corner", {{-0.5, 1.6}, {1.6, 2.5}}, false},
      {"left of it", {{-2, 0}, {-1, 1}}, false},
      {"above it, parallel", {{-1, 1.5}, {2, 1.5}}, false},
      {"below it, vertical", {{0.5, -3}, {0.5, -0.1}}, false},
      {"a point inside", {{0.5, 0.5}, {0.5, 0.5}}, true},
      {"a point outside", {{1.5, 0.5}, {1.5, 0.5}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(SegmentCrossesBox(c.S, unit), c.Crosses) << c.What;
}

TEST(BoxesOverlap, SharingAnEdgeIsNotOverlapping) {
  const Rectangle a{0, 0, 1, 1};
  EXPECT_TRUE(BoxesOverlap(a, {0.9, 0.9, 2, 2}));
  EXPECT_TRUE(BoxesOverlap(a, {0.2, 0.2, 0.4, 0.4}));
  EXPECT_FALSE(BoxesOverlap(a, {1, 0, 2, 1}));
  EXPECT_FALSE(BoxesOverlap(a, {0, 1.5, 1, 2}));
}

// Ten labels on one anchor beside a line: each lands clear of the line and of the others, and
// the same request gives the same place.
TEST(PlaceLabel, CrowdedLabelsStayClearOfEachOtherAndOfTheOutline) {
  const std::vector<Segment> outline = {{{0, 0}, {0, 10}}, {{-5, 10}, {5, 10}}};
  const LabelRequest request{.Anchor = {0, 10},
                             .Away = {1, 0},
                             .Along = {0, -1},
                             .Width = 3,
                             .Height = 1,
                             .Gap = 0.2,
                             .Clearance = 0.1};
  Obstacles obstacles{outline, {}, {}};
  std::vector<Rectangle> placed;
  for (int i = 0; i < 10; ++i) placed.push_back(PlaceLabel(request, obstacles));
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (const Segment& s : outline) EXPECT_FALSE(SegmentCrossesBox(s, placed[i])) << i;
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(BoxesOverlap(placed[i], placed[j])) << i << j;
  }
  Obstacles again{outline, {}, {}};
  const Rectangle first = PlaceLabel(request, again);
  EXPECT_EQ(first.Left, placed[0].Left);
  EXPECT_EQ(first.Top, placed[0].Top);
  // The first one stands right beside its anchor: beyond it by the gap and below the girder.
  EXPECT_NEAR(placed[0].Left, 0.2, 1e-12);
  EXPECT_NEAR(placed[0].Top, 9.8, 1e-12);
}

// A curve of the diagram is avoided where possible, crossed where nothing else is free.
TEST(PlaceLabel, AvoidsTheDiagramsCurvesOnlyWhereItCan) {
  const std::vector<Segment> none;
  const LabelRequest request{
      .Anchor = {0, 0}, .Away = {1, 0}, .Along = {0, 1}, .Width = 2, .Height = 1, .Gap = 0.1};
  Obstacles crossing{none, {{{1, -1}, {1, 3}}}, {}};
  EXPECT_GT(PlaceLabel(request, crossing).Left, 1);
  // A curve that covers every candidate: the first candidate is taken.
  Obstacles everywhere{none, {}, {}};
  for (int i = 0; i < 40; ++i) everywhere.Curves.push_back({{-50, i * 0.5 - 5}, {50, i * 0.5 - 5}});
  EXPECT_NEAR(PlaceLabel(request, everywhere).Left, 0.1, 1e-12);
}
