// Every value of a diagram stands by the point it belongs to: nearer that point than any other
// value's point, or joined to it by a leader, on frames of every proportion a course sets.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "diagrams/diagram_files.h"
#include "diagrams/label_placement.h"
#include "tests/support/computed_run.h"
#include "tests/support/example_frame.h"

namespace {

// A frame drawn from ranges wide around the course's: a step that may stand either way
// (e < 0 and e > 0), spans from a short to a long hall, cranes light and heavy.
FrameInput RandomFrame(std::mt19937& random) {
  const auto in = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  FrameInput f = ExampleFrame();
  f.Hl = in(5, 18);
  f.Hu = in(2, 7);
  f.bl = in(0.5, 1.6);
  f.bu = in(0.3, 1.2);
  f.L = in(12, 36);
  f.Il = in(2, 20);
  f.Iu = in(0.5, 6);
  f.Ig = in(1, 12);
  f.qr = in(3, 30);
  f.qs = in(1, 25);
  f.Fw = in(1, 20);
  f.qw = in(0.5, 5);
  f.Dmax = in(40, 600);
  f.Dmin = f.Dmax * in(0.2, 0.6);
  f.T = in(3, 30);
  return f;
}

bool IsValue(const Label& l) {
  return l.Kind == LabelKind::SectionValue || l.Kind == LabelKind::OrdinateValue;
}

// The point a section's value belongs to: the tip of the ordinate drawn over the section.
Point SectionTip(const CaseSource& source, const DiagramPanel& panel, int s) {
  const FrameMembers members = PlaceMembers(source.Input, source.Table);
  const auto [k, end] = SectionOrdinates[s];
  const Point at = end == ElementEnd::Start ? members[k].Start : members[k].End;
  const Point inner = InnerSide(k);
  const Point side = panel.Kind == DiagramKind::M ? inner : Point{-inner.X, -inner.Y};
  const double v = panel.Kind == DiagramKind::M   ? source.Forces.M[s]
                   : panel.Kind == DiagramKind::N ? source.Forces.N[s]
                                                  : source.Forces.Q[s];
  return Offset(at, side, v * panel.Scale);
}

TEST(ValueLabels, StandNearestTheirOwnPointOrHaveALeaderOnThreeHundredFrames) {
  std::mt19937 random(20270104);
  for (int frame = 0; frame < 300; ++frame) {
    const FrameInput in = RandomFrame(random);
    const RunOutcome run = ComputedRun(in);
    for (std::size_t i = 0; i < run.Solution.Cases.size(); ++i) {
      const CaseSource source = SourceOf(run.Input, run.Solution, i);
      for (DiagramKind kind : DiagramKinds) {
        SCOPED_TRACE(::testing::Message()
                     << "frame " << frame << " case " << i << " kind " << int(kind));
        const DiagramPanel panel = LayOutDiagramPanel(source, kind);
        std::vector<Point> points;
        for (const Label& l : panel.Labels)
          if (IsValue(l)) points.push_back(l.Anchor);
        for (const Label& l : panel.Labels) {
          if (!IsValue(l)) {
            EXPECT_FALSE(l.Leader) << l.Text;
            continue;
          }
          if (l.Kind == LabelKind::SectionValue) {
            const Point tip = SectionTip(source, panel, l.Section);
            EXPECT_NEAR(l.Anchor.X, tip.X, 1e-9 * (1 + std::fabs(tip.X))) << l.Text;
            EXPECT_NEAR(l.Anchor.Y, tip.Y, 1e-9 * (1 + std::fabs(tip.Y))) << l.Text;
          }
          if (!l.Leader) {
            EXPECT_TRUE(StandsNearest(l.Bounds, l.Anchor, points)) << l.Text;
            continue;
          }
          // A leader runs from the point to the box's edge.
          EXPECT_EQ(l.Leader->A.X, l.Anchor.X);
          EXPECT_EQ(l.Leader->A.Y, l.Anchor.Y);
          EXPECT_EQ(DistanceToBox(l.Leader->B, l.Bounds), 0) << l.Text;
          EXPECT_NEAR(std::hypot(l.Leader->B.X - l.Anchor.X, l.Leader->B.Y - l.Anchor.Y),
                      DistanceToBox(l.Anchor, l.Bounds), 1e-9 * panel.TextHeight);
        }
      }
    }
  }
}

// On the README's wind case the moment at the left column's top, 51.543, is the girder's
// start too (a rigid corner): it stands once, by the corner, above the step, with no leader;
// before, the girder's copy was pushed down beside the lower column part.
TEST(ValueLabels, TheWindCasesCornerMomentStandsOnceByItsCorner) {
  const RunOutcome run = ComputedRun(ExampleFrame());
  const CaseSource wind = SourceOf(run.Input, run.Solution, 2);
  const DiagramPanel panel = LayOutDiagramPanel(wind, DiagramKind::M);
  const FrameMembers members = PlaceMembers(wind.Input, wind.Table);
  std::vector<const Label*> corner;
  for (const Label& l : panel.Labels)
    if (l.Text == "51.543") corner.push_back(&l);
  ASSERT_EQ(corner.size(), 1u);
  EXPECT_EQ(corner[0]->Kind, LabelKind::SectionValue);
  EXPECT_EQ(corner[0]->Section, 4);
  EXPECT_FALSE(corner[0]->Leader);
  EXPECT_LT(DistanceToBox(members[5].Start, corner[0]->Bounds), 3 * panel.TextHeight);
  EXPECT_GT(corner[0]->Bounds.Bottom, members[4].Start.Y);
}

}  // namespace
