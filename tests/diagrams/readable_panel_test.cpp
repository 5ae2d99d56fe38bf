/*
 * Checks that a panel's room grows only as far as its labels need to reach the smallest readable
 * height. The tests refit the panel into the returned room and measure the labels there, so growth
 * is judged by the fitted result.
 */
#include "diagrams/readable_panel.h"

#include <gtest/gtest.h>

#include "diagrams/diagram_files.h"
#include "tests/support/computed_run.h"
#include "tests/support/example_frame.h"

static double LabelHeight(const CaseSource& source, DiagramKind kind, const PageRect& room,
                          double smallest) {
  // Text height is in the drawing's units; the fit's scale turns it into page units, comparable
  // with Smallest.
  const FittedPanel fitted = FitPanel(source, kind, room, smallest);
  return fitted.Panel.TextHeight * fitted.Mapping.Scale;
}

// 8 pt at 96 DPI, a screen of Qt's device-independent pixels.
static const double Smallest = PointsToPixels(SmallestLabelPoints, 96);

// A point is 1/72 inch, so 8 pt gives 8 * 96 / 72 = 10.667 pixels.
TEST(ReadablePanel, EightPointsInPixelsOfTheScreen) {
  EXPECT_NEAR(Smallest, 10.667, 1e-3);
  EXPECT_DOUBLE_EQ(PointsToPixels(8, 144), 16);
}

// In a room too small, wide or tall, for every case and diagram: the room grows just enough
// for the labels: a little less in each direction that grew is too little.
TEST(ReadablePanel, GrowsASmallRoomJustEnoughForTheLabels) {
  const RunOutcome run = ComputedRun(ExampleFrame());
  for (const PageRect room :
       {PageRect{8, 35, 240, 160}, PageRect{8, 35, 900, 120}, PageRect{8, 35, 120, 700}}) {
    for (std::size_t i = 0; i < run.Solution.Cases.size(); ++i) {
      const CaseSource source = SourceOf(run.Input, run.Solution, i);
      for (DiagramKind kind : DiagramKinds) {
        SCOPED_TRACE(::testing::Message()
                     << room.Width << "x" << room.Height << " case " << i << " kind " << int(kind));
        // The room must start too small, or the shrink check below would prove nothing.
        ASSERT_LT(LabelHeight(source, kind, room, Smallest), Smallest);
        const PageRect grown = ReadablePanelRoom(source, kind, room, Smallest);
        EXPECT_EQ(grown.X, room.X);
        EXPECT_EQ(grown.Y, room.Y);
        EXPECT_GE(LabelHeight(source, kind, grown, Smallest), Smallest);
        PageRect less = grown;
        // The max keeps a side that did not grow: for a width still 900, max(900, 873) stays 900.
        less.Width = std::max(room.Width, grown.Width * 0.97);
        less.Height = std::max(room.Height, grown.Height * 0.97);
        EXPECT_LT(LabelHeight(source, kind, less, Smallest), Smallest);
      }
    }
  }
}

TEST(ReadablePanel, KeepsARoomLargeEnough) {
  const RunOutcome run = ComputedRun(ExampleFrame());
  const PageRect room{8, 35, 900, 600};
  for (DiagramKind kind : DiagramKinds) {
    const PageRect kept =
        ReadablePanelRoom(SourceOf(run.Input, run.Solution, 0), kind, room, Smallest);
    EXPECT_EQ(kept.Width, room.Width);
    EXPECT_EQ(kept.Height, room.Height);
  }
}
