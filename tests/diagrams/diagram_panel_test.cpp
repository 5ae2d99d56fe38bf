// The geometry of the diagrams against the report's values, on the example frame, on a frame
// whose upper column parts stand inward of the lower ones (e < 0) and on an inexact frame.

#include <gtest/gtest.h>

#include <cmath>

#include "method_checks/trace_content.h"
#include "diagrams/diagram_files.h"
#include "diagrams/label_placement.h"
#include "report/case_blocks.h"
#include "tests/diagrams/narrow_step_frame.h"
#include "tests/support/inexact_frame.h"

namespace {

struct FrameCase {
  const char* Name;
  FrameInput Input;
};

void PrintTo(const FrameCase& f, std::ostream* out) { *out << f.Name; }

const FrameCase Frames[] = {
    {"example", ExampleFrame()},
    {"narrow step", NarrowStepFrame()},
    {"inexact", InexactFrame()},
};

double ValueOf(const SectionForces& f, DiagramKind kind, int s) {
  return kind == DiagramKind::M ? f.M[s] : kind == DiagramKind::N ? f.N[s] : f.Q[s];
}

double Dot(Point a, Point b) { return a.X * b.X + a.Y * b.Y; }
Point Minus(Point a, Point b) { return {a.X - b.X, a.Y - b.Y}; }
bool Same(Point a, Point b) { return a.X == b.X && a.Y == b.Y; }

// The side a positive value is drawn on: inside the contour for M, outside for N and Q.
Point PositiveSide(DiagramKind kind, int element) {
  const Point inner = InnerSide(element);
  return kind == DiagramKind::M ? inner : Point{-inner.X, -inner.Y};
}

// Whether p lies inside the frame's contour: columns with their steps, girder, ground.
bool InsideContour(const FrameInput& in, const ElementTable& t, Point p) {
  const double e = t.e, top = in.Hl + in.Hu;
  const Point contour[] = {{0, 0},          {0, in.Hl},        {-e, in.Hl},   {-e, top},
                           {in.L + e, top}, {in.L + e, in.Hl}, {in.L, in.Hl}, {in.L, 0}};
  bool inside = false;
  for (std::size_t i = 0, j = std::size(contour) - 1; i < std::size(contour); j = i++) {
    const Point a = contour[i], b = contour[j];
    if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X)
      inside = !inside;
  }
  return inside;
}

// The drawn ordinate at a section: the curve's end over the section's point, as a value.
struct Drawn {
  bool Found = false;
  double Value = 0;
  Point Tip;  // nudged into the element
};

Drawn DrawnAt(const DiagramPanel& panel, Point at, int element) {
  for (const DiagramArea& a : panel.Areas) {
    if (a.Element != element) continue;
    const Point* tip = Same(a.BaseStart, at) ? &a.Curve.front()
                       : Same(a.BaseEnd, at) ? &a.Curve.back()
                                             : nullptr;
    if (!tip) continue;
    // The tip nudged into the element, off the girder line and the ground that bound the
    // contour at the column tops and bases.
    const Point other = Same(a.BaseStart, at) ? a.BaseEnd : a.BaseStart;
    const Point nudged{tip->X + (other.X - at.X) * 1e-6, tip->Y + (other.Y - at.Y) * 1e-6};
    return {true, Dot(Minus(*tip, at), PositiveSide(panel.Kind, element)) / panel.Scale, nudged};
  }
  return {};
}

class EveryCase : public ::testing::TestWithParam<FrameCase> {};

}  // namespace

// At every section of every case the ordinate drawn is the report's value through the scale,
// and a non-zero value stands on its own side: a positive M inside the contour, where its
// stretched fibres are, a positive N or Q outside it.
TEST_P(EveryCase, OrdinateAtEachSectionIsTheReportsValueOnItsSide) {
  const RunOutcome run = ComputedRun(GetParam().Input);
  for (std::size_t i = 0; i < run.Solution.Cases.size(); ++i) {
    const CaseSource source = SourceOf(run.Input, run.Solution, i);
    const FrameMembers members = PlaceMembers(source.Input, source.Table);
    for (DiagramKind kind : DiagramKinds) {
      const DiagramPanel panel = LayOutDiagramPanel(source, kind);
      ASSERT_GT(panel.Scale, 0);
      for (int s = 1; s <= SectionCount; ++s) {
        SCOPED_TRACE(::testing::Message() << "case " << i << " kind " << int(kind) << " s" << s);
        const auto [k, end] = SectionOrdinates[s];
        const Point at = end == ElementEnd::Start ? members[k].Start : members[k].End;
        const double value = ValueOf(source.Forces, kind, s);
        const Drawn drawn = DrawnAt(panel, at, k);
        if (std::fabs(value) < ZeroAtReport) {
          EXPECT_TRUE(!drawn.Found || std::fabs(drawn.Value) < ZeroAtReport);
          continue;
        }
        ASSERT_TRUE(drawn.Found);
        EXPECT_NEAR(drawn.Value, value, 1e-9 * std::fabs(value));
        EXPECT_EQ(InsideContour(source.Input, source.Table, drawn.Tip),
                  (value > 0) == (kind == DiagramKind::M));
      }
    }
  }
}

// The middle ordinate of every moment diagram lies on its curve: the parabola's middle sample
// where the element carries a distributed load (girder under roof loads, columns under wind),
// the middle of a straight line elsewhere.
TEST_P(EveryCase, MiddleOrdinateLiesOnTheCurve) {
  const RunOutcome run = ComputedRun(GetParam().Input);
  for (std::size_t i = 0; i < run.Solution.Cases.size(); ++i) {
    const CaseSource source = SourceOf(run.Input, run.Solution, i);
    const DiagramPanel panel = LayOutDiagramPanel(source, DiagramKind::M);
    for (const DiagramArea& a : panel.Areas) {
      SCOPED_TRACE(::testing::Message() << "case " << i << " element " << a.Element);
      const bool roof = source.Case == LoadCase::SelfWeight || source.Case == LoadCase::Snow;
      const bool girder = a.Element == 5 || a.Element == 6;
      const bool curved = roof ? girder : source.Case == LoadCase::Wind && !girder;
      ASSERT_EQ(a.Curve.size() > 2, curved);
      ASSERT_EQ(a.Curve.size() % 2, curved ? 1u : 0u);
      const Point base{(a.BaseStart.X + a.BaseEnd.X) / 2, (a.BaseStart.Y + a.BaseEnd.Y) / 2};
      const Point middle = curved ? a.Curve[a.Curve.size() / 2]
                                  : Point{(a.Curve.front().X + a.Curve.back().X) / 2,
                                          (a.Curve.front().Y + a.Curve.back().Y) / 2};
      const double mid = source.Moments[a.Element].MMid;
      EXPECT_NEAR(Dot(Minus(middle, base), InnerSide(a.Element)) / panel.Scale, mid,
                  1e-9 * (1 + std::fabs(mid)));
    }
  }
}

// Each section carries its value as the report prints it, and no label touches another label
// or the outline.
TEST_P(EveryCase, LabelsShowTheReportsDigitsAndStayClear) {
  const RunOutcome run = ComputedRun(GetParam().Input);
  for (std::size_t i = 0; i < run.Solution.Cases.size(); ++i) {
    const CaseSource source = SourceOf(run.Input, run.Solution, i);
    for (DiagramKind kind : DiagramKinds) {
      SCOPED_TRACE(::testing::Message() << "case " << i << " kind " << int(kind));
      const DiagramPanel panel = LayOutDiagramPanel(source, kind);
      int sectionLabels = 0;
      for (const Label& label : panel.Labels) {
        if (label.Kind != LabelKind::SectionValue) continue;
        ++sectionLabels;
        std::string cell = ValueCell(ValueOf(source.Forces, kind, label.Section));
        cell.erase(0, cell.find_first_not_of(' '));
        cell.erase(cell.find_last_not_of(' ') + 1);
        if (cell[0] == '-') cell.replace(0, 1, "\u2212");
        EXPECT_EQ(label.Text, cell);
      }
      EXPECT_EQ(sectionLabels, SectionCount);
      for (std::size_t a = 0; a < panel.Labels.size(); ++a) {
        const Rectangle& box = panel.Labels[a].Bounds;
        for (const Segment& s : panel.Outline) EXPECT_FALSE(SegmentCrossesBox(s, box)) << a;
        for (std::size_t b = 0; b < a; ++b)
          EXPECT_FALSE(BoxesOverlap(box, panel.Labels[b].Bounds)) << a << " " << b;
        EXPECT_TRUE(box.Left >= panel.View.Left && box.Right <= panel.View.Right &&
                    box.Bottom >= panel.View.Bottom && box.Top <= panel.View.Top);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, EveryCase, ::testing::ValuesIn(Frames), [](const auto& tested) {
  std::string name = tested.param.Name;
  std::erase(name, ' ');
  return name;
});

// The frame's outline: lower parts on their axes, upper parts e further out, the step links and
// crane consoles as short offsets at the step, the half-girders meeting at mid-span.
TEST(PlaceMembers, StepsOffsetsAndGirderOfTheNarrowStepFrame) {
  const FrameInput in = NarrowStepFrame();  // e = -0.25, ek = 0.4
  const FrameMembers m = PlaceMembers(in, BuildElementTable(in));
  EXPECT_DOUBLE_EQ(m[4].Start.X, 0.25);  // upper axis inward of the lower one
  EXPECT_DOUBLE_EQ(m[7].Start.X, 23.75);
  EXPECT_DOUBLE_EQ(m[2].End.X, 0.25);  // the step link joins the two axes
  EXPECT_DOUBLE_EQ(m[3].End.X, 0.4);   // the console points into the span
  EXPECT_DOUBLE_EQ(m[9].End.X, 23.6);
  EXPECT_DOUBLE_EQ(m[5].End.X, 12);
  EXPECT_DOUBLE_EQ(m[6].End.X, 12);
  EXPECT_DOUBLE_EQ(m[5].Start.Y, 14);
  EXPECT_DOUBLE_EQ(m[8].Start.Y, 10);
}

// N and Q change sign inside a column part where the wind's shear passes zero: the stretch is
// split at the zero, each part with its own sign and sign mark.
TEST(LayOutDiagramPanel, ShearThroughZeroIsSplitAtItsZero) {
  const RunOutcome run = ComputedRun(ExampleFrame());
  CaseSource source = SourceOf(run.Input, run.Solution, 2);
  SectionForces forces = source.Forces;
  forces.Q[1] = -10;  // base of the left column
  forces.Q[2] = 30;   // below the step: zero a quarter of the way up
  const CaseSource changed{source.Input, source.Table, source.Case, source.Moments, forces};
  const DiagramPanel panel = LayOutDiagramPanel(changed, DiagramKind::Q);
  std::vector<const DiagramArea*> lower;
  for (const DiagramArea& a : panel.Areas)
    if (a.Element == 1) lower.push_back(&a);
  ASSERT_EQ(lower.size(), 2u);
  EXPECT_EQ(lower[0]->Sign, -1);
  EXPECT_EQ(lower[1]->Sign, 1);
  EXPECT_DOUBLE_EQ(lower[0]->BaseEnd.Y, 2.5);
  EXPECT_DOUBLE_EQ(lower[1]->BaseStart.Y, 2.5);
  EXPECT_NEAR(lower[0]->Curve.back().X, 0, 1e-12);  // the curve meets the axis at the zero
  int minus = 0, plus = 0;
  for (const Label& l : panel.Labels) {
    if (l.Kind != LabelKind::SignMark) continue;
    minus += l.Text == "\u2212";
    plus += l.Text == "+";
  }
  // The two parts of the left lower column; the other three column parts are positive; the
  // half-girders carry a mark each of their own sign.
  int girderMinus = 0, girderPlus = 0;
  for (const DiagramArea& a : panel.Areas)
    if (a.Element == 5 || a.Element == 6) (a.Sign < 0 ? girderMinus : girderPlus) += 1;
  EXPECT_EQ(girderMinus + girderPlus, 2);
  EXPECT_EQ(minus, 1 + girderMinus);
  EXPECT_EQ(plus, 4 + girderPlus);
}

// A case whose values all print as zero is an empty diagram: no area, no stroke, no division by
// zero anywhere, and its labels say 0.000.
TEST(LayOutDiagramPanel, ValuesThatPrintAsZeroGiveAnEmptyDiagram) {
  const FrameInput in = ExampleFrame();
  const ElementTable table = BuildElementTable(in);
  for (double v : {0.0, 0.0004, -0.0004}) {
    ElementDiagrams moments{};
    SectionForces forces;
    for (int k = 1; k <= ElementCount; ++k) moments[k] = {v, v, v};
    for (int s = 1; s <= SectionCount; ++s) forces.M[s] = forces.N[s] = forces.Q[s] = v;
    for (DiagramKind kind : DiagramKinds) {
      const DiagramPanel panel =
          LayOutDiagramPanel({in, table, LoadCase::SelfWeight, moments, forces}, kind);
      EXPECT_EQ(panel.Scale, 0);
      EXPECT_TRUE(panel.Areas.empty());
      int sections = 0;
      for (const Label& l : panel.Labels) {
        EXPECT_NE(l.Kind, LabelKind::OrdinateValue);
        if (l.Kind != LabelKind::SectionValue) continue;
        ++sections;
        EXPECT_EQ(l.Text, v < 0 ? "\u22120.000" : "0.000");
      }
      EXPECT_EQ(sections, SectionCount);
      EXPECT_TRUE(std::isfinite(panel.View.Left) && std::isfinite(panel.View.Top));
      EXPECT_GT(panel.View.Right, panel.View.Left);
    }
  }
}

// The parabola through three ordinates passes through each of them.
TEST(ParabolaOrdinate, PassesThroughItsThreeOrdinates) {
  const MomentOrdinates m{-750.3125, -187.578125, 0.1};
  EXPECT_EQ(ParabolaOrdinate(m, 0), m.MStart);
  EXPECT_EQ(ParabolaOrdinate(m, 0.5), m.MMid);
  EXPECT_EQ(ParabolaOrdinate(m, 1), m.MEnd);
}

// The number a label shows, its minus sign the real one.
static double LabelNumber(const std::string& text) {
  std::string ascii = text;
  if (ascii.rfind("\u2212", 0) == 0) ascii.replace(0, std::string("\u2212").size(), "-");
  return std::stod(ascii);
}

static std::vector<const Label*> OrdinateLabels(const DiagramPanel& panel) {
  std::vector<const Label*> found;
  for (const Label& l : panel.Labels)
    if (l.Kind == LabelKind::OrdinateValue) found.push_back(&l);
  return found;
}

// The girder carries its ends' and its middle's values on the moment diagram, and they are the
// ordinates of the final diagram the trace prints, to the last digit either shows.
TEST_P(EveryCase, GirderLabelsAreTheFinalDiagramsOrdinates) {
  const RunOutcome run = ComputedRun(GetParam().Input);
  const TraceContent trace = BuildTraceContent(run.Input, run.Solution, "");
  for (std::size_t i = 0; i < run.Solution.Cases.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "case " << i);
    const CaseSource source = SourceOf(run.Input, run.Solution, i);
    const DiagramPanel panel = LayOutDiagramPanel(source, DiagramKind::M);
    struct Place {
      int Element;
      double At;
      double Ordinate;  // as the trace holds it
    };
    const auto& final = trace.Cases[i].Final;
    const Place places[] = {{5, 0, final[5][0]}, {6, 0, final[6][0]}, {5, 1, final[5][2]}};
    for (const Place& place : places) {
      int found = 0;
      for (const Label* l : OrdinateLabels(panel)) {
        if (l->Element != place.Element || l->At != place.At) continue;
        ++found;
        EXPECT_EQ(l->Text, SectionValueText(place.Ordinate));
        EXPECT_NEAR(LabelNumber(l->Text), place.Ordinate, 0.0005 + 1e-12);
      }
      // A girder's end moment that prints as its column top's is left to that section's label.
      const int top = place.Element == 5 ? 4 : 5;
      const bool corner = place.At == 0 && SectionValueText(place.Ordinate) ==
                                               SectionValueText(source.Forces.M[top]);
      EXPECT_EQ(found, corner ? 0 : 1) << "element " << place.Element << " at " << place.At;
    }
    // N and Q on the girder, against the columns' tops where the girder rests: the girder's N
    // is X2, and where no horizontal load acts at the top joint (every case but the wind) the
    // shear of the upper column parts; its shear at each end carries the column's axial force,
    // and the roof's load on the girder's stretch e beyond the upper part's axis, which the
    // column's N leaves out (it takes the roof load over L/2).
    const SectionForces& f = run.Solution.Cases[i].Forces;
    const double x2 = run.Solution.Cases[i].Used.X[2];
    const DiagramPanel nPanel = LayOutDiagramPanel(source, DiagramKind::N);
    const std::vector<const Label*> n = OrdinateLabels(nPanel);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0]->Text, SectionValueText(x2));
    if (source.Case != LoadCase::Wind) {
      EXPECT_NEAR(x2, f.Q[4], 1e-9 * (1 + std::fabs(x2)));
    }
    const double e = source.Table.e;
    const auto shear = [&](int k, double t) {
      return GirderShear(source.Moments[k], k, run.Input.L / 2 + e, t);
    };
    const double overhang = source.Case == LoadCase::SelfWeight ? run.Input.qr * e
                            : source.Case == LoadCase::Snow     ? run.Input.qs * e
                                                                : 0;
    EXPECT_NEAR(shear(5, 0), -f.N[4] + overhang, 1e-9 * (1 + std::fabs(f.N[4])));
    EXPECT_NEAR(shear(6, 0), f.N[5] - overhang, 1e-9 * (1 + std::fabs(f.N[5])));
    const DiagramPanel qPanel = LayOutDiagramPanel(source, DiagramKind::Q);
    const std::vector<const Label*> q = OrdinateLabels(qPanel);
    for (const Place& place :
         {Place{5, 0, shear(5, 0)}, Place{6, 0, shear(6, 0)}, Place{5, 1, shear(5, 1)}}) {
      const auto at = std::find_if(q.begin(), q.end(), [&](const Label* l) {
        return l->Element == place.Element && l->At == place.At;
      });
      ASSERT_NE(at, q.end()) << "element " << place.Element << " at " << place.At;
      EXPECT_EQ((*at)->Text, SectionValueText(place.Ordinate));
    }
  }
}

struct ExtremeCase {
  const char* Title;
  MomentOrdinates Column;  // the left lower column part under wind
  bool Labelled;
  double At;
  double Value;
};

// Inside a parabola its extreme is labelled where it lies between the ends and differs from both
// by more than 5 % of the diagram's largest ordinate.
TEST(LayOutDiagramPanel, LabelsAParabolasExtremeInsideItsElement) {
  const FrameInput in = ExampleFrame();
  const ElementTable table = BuildElementTable(in);
  const ExtremeCase cases[] = {
      {"a bulge in the middle", {0, 50, 0}, true, 0.5, 50},
      // M(t) = -40 + 220 t - 160 t^2: its top at t = 11/16, 35.625.
      {"an extreme off centre", {-40, 30, 20}, true, 0.6875, 35.625},
      {"a bulge of under 5 %", {100, 102, 100}, false, 0, 0},
      {"the extreme at an end", {0, 30, 40}, false, 0, 0},
  };
  for (const ExtremeCase& c : cases) {
    SCOPED_TRACE(c.Title);
    ElementDiagrams moments{};
    moments[1] = c.Column;
    SectionForces forces;
    forces.M[1] = c.Column.MStart;
    forces.M[2] = c.Column.MEnd;
    const DiagramPanel panel =
        LayOutDiagramPanel({in, table, LoadCase::Wind, moments, forces}, DiagramKind::M);
    std::vector<const Label*> inside;
    for (const Label* l : OrdinateLabels(panel))
      if (l->Element == 1) inside.push_back(l);
    ASSERT_EQ(inside.size(), c.Labelled ? 1u : 0u);
    if (!c.Labelled) continue;
    EXPECT_NEAR(inside[0]->At, c.At, 1e-12);
    EXPECT_EQ(inside[0]->Text, SectionValueText(ParabolaOrdinate(c.Column, inside[0]->At)));
    EXPECT_NEAR(LabelNumber(inside[0]->Text), c.Value, 0.0005);
  }
}

struct CaseLoads {
  Point Direction;                 // of every arrow
  std::vector<std::string> Texts;  // the values' labels
};

static Point DirectionOf(const LoadArrow& a) {
  const double dx = a.Tip.X - a.Tail.X, dy = a.Tip.Y - a.Tail.Y;
  const double length = std::hypot(dx, dy);
  return {dx / length, dy / length};
}

static std::vector<std::string> LoadTexts(const DiagramPanel& panel) {
  std::vector<std::string> texts;
  for (const Label& l : panel.Labels)
    if (l.Kind == LabelKind::LoadValue) texts.push_back(l.Text);
  return texts;
}

// Each case's loads on every panel: arrows in their directions where the basic system takes
// them, and their values with the wind's active and passive factors.
TEST(LayOutDiagramPanel, DrawsTheCasesLoadsWithTheirValues) {
  const FrameInput in = ExampleFrame();  // qr 10, qs 7, Fw 10, qw 2.5, Dmax 100, Dmin 40, T 10
  const RunOutcome run = ComputedRun(in);
  const FrameMembers m = PlaceMembers(in, run.Solution.Table);
  const CaseLoads expected[] = {
      {{0, -1}, {"qс.в. = 10 кН/м"}},
      {{0, -1}, {"qснег = 7 кН/м"}},
      {{1, 0},
       {"0.8·qветр. = 2 кН/м", "0.6·qветр. = 1.5 кН/м", "0.8·Fветр. = 8 кН", "0.6·Fветр. = 6 кН"}},
      {{0, -1}, {"Dmax = 100 кН", "Dmin = 40 кН"}},
      {{-1, 0}, {"T = 10 кН"}},
  };
  for (std::size_t i = 0; i < run.Solution.Cases.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "case " << i);
    const CaseSource source = SourceOf(run.Input, run.Solution, i);
    for (DiagramKind kind : DiagramKinds) {
      const DiagramPanel panel = LayOutDiagramPanel(source, kind);
      ASSERT_FALSE(panel.Loads.Arrows.empty());
      for (const LoadArrow& a : panel.Loads.Arrows) {
        EXPECT_NEAR(DirectionOf(a).X, expected[i].Direction.X, 1e-12);
        EXPECT_NEAR(DirectionOf(a).Y, expected[i].Direction.Y, 1e-12);
        EXPECT_TRUE(Same(a.Head[0], a.Tip));
      }
      EXPECT_EQ(LoadTexts(panel), expected[i].Texts);
    }
    const std::vector<LoadArrow> arrows = LayOutDiagramPanel(source, DiagramKind::M).Loads.Arrows;
    const auto tipsAt = [&](Point p) {
      return std::count_if(arrows.begin(), arrows.end(), [&](const LoadArrow& a) {
        return std::hypot(a.Tip.X - p.X, a.Tip.Y - p.Y) < 1e-12;
      });
    };
    switch (source.Case) {
      case LoadCase::SelfWeight:
      case LoadCase::Snow:
        // On the girder, from one upper column top to the other.
        EXPECT_EQ(tipsAt(m[5].Start), 1);
        EXPECT_EQ(tipsAt(m[6].Start), 1);
        for (const LoadArrow& a : arrows) EXPECT_DOUBLE_EQ(a.Tip.Y, m[5].Start.Y);
        break;
      case LoadCase::Wind:
        EXPECT_EQ(tipsAt(m[4].End), 2);  // the pressure's last arrow and Fw at the top
        for (const LoadArrow& a : arrows) EXPECT_GE(a.Tip.Y, 0);
        break;
      case LoadCase::CraneVertical: {
        EXPECT_EQ(arrows.size(), 2u);
        EXPECT_EQ(tipsAt(m[3].End), 1);  // the crane consoles' ends
        EXPECT_EQ(tipsAt(m[9].End), 1);
        // Dmax and Dmin stand nearer the consoles' level than the column tops' (Hu = 4 m
        // higher; above the arrows' tails they stood nearer the tops), inside the span, on
        // every panel.
        for (DiagramKind kind : DiagramKinds)
          for (const Label& l : LayOutDiagramPanel(source, kind).Labels) {
            if (l.Kind != LabelKind::LoadValue) continue;
            const bool left = l.Text.starts_with("Dmax");
            const Point console = left ? m[3].End : m[9].End;
            const double y = (l.Bounds.Top + l.Bounds.Bottom) / 2;
            EXPECT_LT(std::fabs(y - console.Y), std::fabs(y - m[4].End.Y)) << l.Text;
            EXPECT_TRUE(left ? l.Bounds.Left > console.X : l.Bounds.Right < console.X) << l.Text;
          }
        break;
      }
      case LoadCase::CraneHorizontal:
        EXPECT_EQ(arrows.size(), 1u);
        EXPECT_EQ(tipsAt(m[1].End), 1);  // the top of the left lower column part
        break;
    }
  }
}

// A case without solution: only the frame and its loads, and the note that says why.
TEST(LayOutDiagramPanel, CaseWithoutSolutionDrawsTheFrameAndItsLoadsOnly) {
  FrameInput in = ExampleFrame();
  in.Il = in.Iu = in.Ig = 1e12;
  in.bu = 0.999;
  const RunOutcome run = ComputedRun(in);
  for (std::size_t i = 0; i < run.Solution.Cases.size(); ++i) {
    ASSERT_FALSE(run.Solution.Cases[i].Solved);
    const CaseSource source = SourceOf(run.Input, run.Solution, i);
    for (DiagramKind kind : DiagramKinds) {
      const DiagramPanel panel = LayOutDiagramPanel(source, kind);
      EXPECT_FALSE(panel.Solved);
      EXPECT_TRUE(panel.Areas.empty());
      EXPECT_EQ(panel.Scale, 0);
      EXPECT_FALSE(panel.Loads.Arrows.empty());
      std::vector<std::string> notes;
      for (const Label& l : panel.Labels) {
        EXPECT_TRUE(l.Kind == LabelKind::Note || l.Kind == LabelKind::LoadValue) << l.Text;
        if (l.Kind == LabelKind::Note) notes.push_back(l.Text);
      }
      EXPECT_EQ(notes, std::vector<std::string>{"нет решения: эпюры не построены"});
    }
  }
}
