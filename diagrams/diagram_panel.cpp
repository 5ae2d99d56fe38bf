#include "diagrams/diagram_panel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "diagrams/label_placement.h"
#include "report/number_forms.h"
#include "report/text_lines.h"

// Sizes of the drawing, as fractions of the frame's larger extent, so that a drawing looks the
// same whatever the frame's dimensions and whatever page it is fitted into.
static constexpr double TextHeightPart = 0.028;
static constexpr double LineWidthPart = 0.003;
static constexpr double HatchSpacingPart = 0.0125;
// The largest ordinate is drawn this long: a fifth of the frame's smaller extent, but never
// less than 8 % of its larger one (a very flat or very slender frame).
static constexpr double OrdinatePartOfSmaller = 0.2;
static constexpr double OrdinatePartOfLarger = 0.08;
static constexpr int ParabolaIntervals = 16;

static constexpr std::array<int, 6> MomentElements = {1, 4, 5, 6, 7, 10};
static constexpr std::array<int, 4> ColumnElements = {1, 4, 7, 10};
static constexpr std::array<int, 2> GirderElements = {5, 6};

bool IsCurvedUnder(LoadCase c, int element) {
  const bool girder = element == 5 || element == 6;
  const bool column = element == 1 || element == 4 || element == 7 || element == 10;
  switch (c) {
    case LoadCase::SelfWeight:
    case LoadCase::Snow:
      return girder;
    case LoadCase::Wind:
      return column;
    default:
      return false;
  }
}

double ParabolaOrdinate(const MomentOrdinates& m, double t) {
  return m.MStart * ((1 - t) * (1 - 2 * t)) + m.MMid * (4 * t * (1 - t)) +
         m.MEnd * (t * (2 * t - 1));
}

double ParabolaExtremeAt(const MomentOrdinates& m) {
  // M(t) = MStart + b*t + a*t^2 with these coefficients.
  const double b = (4 * m.MMid - 3 * m.MStart) - m.MEnd;
  const double a = (2 * m.MStart - 4 * m.MMid) + 2 * m.MEnd;
  if (a == 0) return -1;
  const double t = -b / (2 * a);
  return t > 0 && t < 1 ? t : -1;
}

std::string SectionValueText(double v) {
  const std::string pattern = ApplyDigitPattern(v, ValuePattern);
  std::string text;
  for (char c : pattern) {
    if (c == ' ') continue;
    text += c == '-' ? std::string("\u2212") : std::string(1, c);
  }
  return text;
}

static double SectionValue(const SectionForces& f, DiagramKind kind, int s) {
  return kind == DiagramKind::M ? f.M[s] : kind == DiagramKind::N ? f.N[s] : f.Q[s];
}

// The section at an end of a column element.
static int SectionAt(int element, ElementEnd end) {
  for (int s = 1; s <= SectionCount; ++s)
    if (SectionOrdinates[s].Element == element && SectionOrdinates[s].End == end) return s;
  return 0;
}

static Point Unit(Point from, Point to) {
  const double dx = to.X - from.X, dy = to.Y - from.Y;
  const double length = std::hypot(dx, dy);
  if (!(length > 0) || !std::isfinite(length)) return {0, 1};
  return {dx / length, dy / length};
}

double GirderShear(const MomentOrdinates& m, int k, double length, double t) {
  // dM/dt of MStart + b*t + a*t^2, as in ParabolaExtremeAt.
  const double b = (4 * m.MMid - 3 * m.MStart) - m.MEnd;
  const double a = (2 * m.MStart - 4 * m.MMid) + 2 * m.MEnd;
  const double slope = (b + 2 * a * t) / length;
  return k == 5 ? slope : -slope;
}

namespace {

// Where a label goes: beside its anchor, beyond it along `Away`, shifted along `Along`; sizes
// in label heights, a width of 0 as wide as its text.
struct LabelSpot {
  Point Anchor;
  Point Away;
  Point Along;
  bool BothWaysAlong = false;
  double Gap = 0.3;
  double Width = 0;
  int StepsAlong = 3;
};

// A value label waiting for its place: every value's point is known before the first is placed.
struct PendingValue {
  Label Value;
  LabelSpot Spot;
};

// Everything a panel is drawn with, fixed before the first area.
struct Drawing {
  const CaseSource& Source;
  DiagramKind Kind;
  FrameMembers Members;
  double Extent = 1;
  DiagramPanel Panel;
  Obstacles Kept;

  // The side a positive value is drawn on: the stretched inner fibres for M; for N and Q
  // (drawn with their signs) the outer side of the contour.
  Point Side(int element) const {
    const Point inner = InnerSide(element);
    return Kind == DiagramKind::M ? inner : Point{-inner.X, -inner.Y};
  }

  // The value of the diagram at t along element k: the moment parabola's ordinate for M, on
  // a half-girder N or Q.
  double OrdinateOf(int k, double t) const {
    const MomentOrdinates& m = Source.Moments[k];
    if (Kind == DiagramKind::M) return ParabolaOrdinate(m, t);
    if (Kind == DiagramKind::N) return Source.GirderAxialForce;
    const Member& g = Members[k];
    return GirderShear(m, k, std::hypot(g.End.X - g.Start.X, g.End.Y - g.Start.Y), t);
  }

  // One stretch t in [from, to] of element k, whose value at t is ordinate(t).
  void AddArea(int k, double from, double to, const std::function<double(double)>& ordinate,
               int intervals, int sign) {
    const Member& m = Members[k];
    const Point side = Side(k);
    DiagramArea area{k, sign, PointAlong(m, from), PointAlong(m, to), {}, {}};
    for (int i = 0; i <= intervals; ++i) {
      const double t = from + (to - from) * i / intervals;
      area.Curve.push_back(Offset(PointAlong(m, t), side, ordinate(t) * Panel.Scale));
    }
    const double spacing = HatchSpacingPart * Extent;
    const double length = std::hypot(m.End.X - m.Start.X, m.End.Y - m.Start.Y) * (to - from);
    // A frame whose coordinates overflow gives no finite count: no strokes then.
    const double count = length / spacing;
    const int strokes = !(count > 0) ? 0 : count > 1000 ? 1000 : static_cast<int>(count);
    for (int i = 1; i < strokes; ++i) {
      const double t = from + (to - from) * i / strokes;
      const Point base = PointAlong(m, t);
      const double drawn = ordinate(t) * Panel.Scale;
      if (std::fabs(drawn) > spacing / 4)
        area.Hatching.push_back({base, Offset(base, side, drawn)});
    }
    Panel.Areas.push_back(std::move(area));
  }

  void AddMomentAreas() {
    for (int k : MomentElements) {
      const MomentOrdinates& m = Source.Moments[k];
      if (std::max({std::fabs(m.MStart), std::fabs(m.MMid), std::fabs(m.MEnd)}) < ZeroAtReport)
        continue;
      if (IsCurvedUnder(Source.Case, k))
        AddArea(
            k, 0, 1, [&](double t) { return ParabolaOrdinate(m, t); }, ParabolaIntervals, 0);
      else
        AddArea(
            k, 0, 1, [&](double t) { return m.MStart + (m.MEnd - m.MStart) * t; }, 1, 0);
    }
  }

  // A straight stretch of N or Q from a at the start of element k to b at its end; a change
  // of sign splits it at its zero.
  void AddSignedStretch(int k, double a, double b) {
    const auto line = [=](double t) { return a + (b - a) * t; };
    const auto signOf = [](double v) { return std::fabs(v) < ZeroAtReport ? 0 : v > 0 ? 1 : -1; };
    const int sa = signOf(a), sb = signOf(b);
    if (sa == 0 && sb == 0) return;
    if (sa * sb < 0) {
      const double zero = a / (a - b);
      AddArea(k, 0, zero, line, 1, sa);
      AddArea(k, zero, 1, line, 1, sb);
    } else {
      AddArea(k, 0, 1, line, 1, sa != 0 ? sa : sb);
    }
  }

  // N and Q run straight between the two sections of a column part (no load along a column
  // changes N; the wind changes Q linearly) and along a half-girder (N is X2; Q changes
  // linearly under the roof's loads).
  void AddSignedAreas() {
    for (int k : ColumnElements)
      AddSignedStretch(k, SectionValue(Source.Forces, Kind, SectionAt(k, ElementEnd::Start)),
                       SectionValue(Source.Forces, Kind, SectionAt(k, ElementEnd::End)));
    for (int k : GirderElements) AddSignedStretch(k, OrdinateOf(k, 0), OrdinateOf(k, 1));
  }

  // The one way a label is placed: sized for its text at the panel's text height, next to its
  // anchor and clear of what stands there already. A value that had to stand nearer another
  // value's point than its own is joined to its own by a leader.
  void AddLabel(Label label, const LabelSpot& spot, std::span<const Point> others = {}) {
    const double em = Panel.TextHeight;
    const double width = spot.Width > 0
                             ? spot.Width * em
                             : (CountUtf8Characters(label.Text) * CharacterAdvance + 0.2) * em;
    label.Anchor = spot.Anchor;
    label.Bounds = PlaceLabel({.Anchor = spot.Anchor,
                               .Away = spot.Away,
                               .Along = spot.Along,
                               .Width = width,
                               .Height = 1.2 * em,
                               .Gap = spot.Gap * em,
                               .Clearance = 0.15 * em,
                               .BothWaysAlong = spot.BothWaysAlong,
                               .StepsAlong = spot.StepsAlong,
                               .Others = others},
                              Kept);
    if (!others.empty() && !StandsNearest(label.Bounds, spot.Anchor, others))
      label.Leader = Segment{spot.Anchor, NearestPointOfBox(spot.Anchor, label.Bounds)};
    Panel.Labels.push_back(std::move(label));
  }

  // A value beside the tip of its ordinate at `at` on element k, shifted along `along`.
  PendingValue ValueAt(Label label, int k, Point at, Point along, double value,
                       bool bothWays) const {
    const double drawn = value * Panel.Scale;
    const Point side = Side(k);
    const Point away = drawn < 0 ? Point{-side.X, -side.Y} : side;
    return {std::move(label), {Offset(at, side, drawn), away, along, bothWays}};
  }

  PendingValue OrdinateValueAt(int k, double t, bool bothWays) const {
    const Member& m = Members[k];
    const double value = OrdinateOf(k, t);
    const Point along = t < 0.5 ? Unit(m.Start, m.End) : Unit(m.End, m.Start);
    return ValueAt({LabelKind::OrdinateValue, 0, SectionValueText(value), {}, k, t, {}, {}}, k,
                   PointAlong(m, t), along, value, bothWays);
  }

  // The section values in section order, then the girder's ordinates (its ends and its
  // middle, where the half-girders meet; N, the same along the girder, at its middle only)
  // and the parabolas' extremes. A girder's end moment that prints as the column top's, as it
  // does at a rigid corner, is that label's: one value stands at the corner, not two.
  std::vector<PendingValue> ListValues(double largest) const {
    std::vector<PendingValue> values;
    for (int s = 1; s <= SectionCount && Source.Solved; ++s) {
      const auto [k, end] = SectionOrdinates[s];
      const Member& m = Members[k];
      const Point at = end == ElementEnd::Start ? m.Start : m.End;
      const Point other = end == ElementEnd::Start ? m.End : m.Start;
      const double value = SectionValue(Source.Forces, Kind, s);
      values.push_back(ValueAt({LabelKind::SectionValue, s, SectionValueText(value), {}}, k, at,
                               Unit(at, other), value, false));
    }
    if (!(Panel.Scale > 0)) return values;
    for (const auto& [k, top] : {std::pair{5, 4}, std::pair{6, 5}}) {
      if (Kind == DiagramKind::N) break;
      const bool corner =
          Kind == DiagramKind::M && SectionValueText(OrdinateOf(k, 0)) ==
                                        SectionValueText(SectionValue(Source.Forces, Kind, top));
      if (!corner) values.push_back(OrdinateValueAt(k, 0, false));
    }
    values.push_back(OrdinateValueAt(5, 1, false));
    if (Kind != DiagramKind::M) return values;
    for (int k : MomentElements) {
      if (!IsCurvedUnder(Source.Case, k)) continue;
      const MomentOrdinates& m = Source.Moments[k];
      const double t = ParabolaExtremeAt(m);
      if (t < 0) continue;
      const double extreme = ParabolaOrdinate(m, t);
      const double apart = ExtremeLabelShare * largest;
      if (std::fabs(extreme - m.MStart) > apart && std::fabs(extreme - m.MEnd) > apart)
        values.push_back(OrdinateValueAt(k, t, true));
    }
    return values;
  }

  // What the labels keep clear of: the outline, and where they can, the diagrams' curves and
  // the load arrows.
  void KeepClearOfTheDrawing() {
    Kept.Outline = Panel.Outline;
    for (const DiagramArea& area : Panel.Areas) {
      Kept.Curves.push_back({area.BaseStart, area.Curve.front()});
      for (std::size_t i = 1; i < area.Curve.size(); ++i)
        Kept.Curves.push_back({area.Curve[i - 1], area.Curve[i]});
      Kept.Curves.push_back({area.Curve.back(), area.BaseEnd});
    }
    for (const LoadArrow& arrow : Panel.Loads.Arrows) {
      Kept.Curves.push_back({arrow.Tail, arrow.Tip});
      Kept.Curves.push_back({arrow.Head[1], arrow.Head[2]});
    }
    for (const Segment& line : Panel.Loads.Lines) Kept.Curves.push_back(line);
  }

  // Inside an N or Q area where it is wide enough, beyond its curve otherwise.
  void AddSignMark(const DiagramArea& area) {
    const double em = Panel.TextHeight;
    const Point mid{(area.BaseStart.X + area.BaseEnd.X) / 2,
                    (area.BaseStart.Y + area.BaseEnd.Y) / 2};
    const Point tip{(area.Curve.front().X + area.Curve.back().X) / 2,
                    (area.Curve.front().Y + area.Curve.back().Y) / 2};
    const double depth = std::hypot(tip.X - mid.X, tip.Y - mid.Y);
    const Point away = Unit(mid, tip);
    const double size = 1.2 * em;
    const Point anchor =
        depth > 2.5 * size ? Offset(mid, away, depth / 2 - size / 2 - 0.3 * em) : tip;
    AddLabel({LabelKind::SignMark, 0, area.Sign > 0 ? "+" : "\u2212", {}},
             {anchor, away, Unit(area.BaseStart, area.BaseEnd), true, 0.3, 1.2});
  }
};

}  // namespace

DiagramPanel LayOutDiagramPanel(const CaseSource& source, DiagramKind kind, double textScale) {
  Drawing d{source, kind, PlaceMembers(source.Input, source.Table), 1, {}, {}};
  const Rectangle frame = FrameExtent(d.Members);
  const double width = frame.Right - frame.Left, height = frame.Top - frame.Bottom;
  d.Extent = std::max(width, height);
  if (!(d.Extent > 0) || !std::isfinite(d.Extent)) d.Extent = 1;
  DiagramPanel& panel = d.Panel;
  panel.Kind = kind;
  panel.TextHeight = TextHeightPart * d.Extent * textScale;
  panel.LineWidth = LineWidthPart * d.Extent;
  panel.Outline = FrameOutline(d.Members, 2 * TextHeightPart * d.Extent);

  // The scale: the largest value the drawing shows (the parabolas' samples and the girder's
  // values included) gets the longest ordinate; a diagram whose every value prints as zero
  // stays empty.
  double largest = 0;
  for (int k : kind == DiagramKind::M ? std::span<const int>(MomentElements)
                                      : std::span<const int>(GirderElements))
    for (int i = 0; i <= ParabolaIntervals; ++i)
      largest = std::max(largest, std::fabs(d.OrdinateOf(k, double(i) / ParabolaIntervals)));
  for (int s = 1; s <= SectionCount; ++s)
    largest = std::max(largest, std::fabs(SectionValue(source.Forces, kind, s)));
  const double longest =
      std::max(OrdinatePartOfSmaller * std::min(width, height), OrdinatePartOfLarger * d.Extent);
  if (source.Solved && largest >= ZeroAtReport && std::isfinite(largest))
    panel.Scale = longest / largest;

  if (panel.Scale > 0) {
    if (kind == DiagramKind::M)
      d.AddMomentAreas();
    else
      d.AddSignedAreas();
  }

  panel.Solved = source.Solved;
  panel.Loads = BuildLoadMarks(source.Case, source.Input, d.Members, d.Extent);

  // The values first, each nearer its own point than any other value's point where a place
  // is clear there; then the loads' values, the note of a case without solution and the sign
  // marks: each clear of the outline and of everything placed before it.
  d.KeepClearOfTheDrawing();
  std::vector<PendingValue> values = d.ListValues(largest);
  std::vector<Point> points;
  for (const PendingValue& v : values) points.push_back(v.Spot.Anchor);
  for (PendingValue& v : values) d.AddLabel(std::move(v.Value), v.Spot, points);
  for (const LoadText& text : panel.Loads.Texts)
    d.AddLabel({LabelKind::LoadValue, 0, text.Text, {}},
               {text.Anchor, text.Away, text.Along, true, 0.3, 0, text.KeepsLine ? 0 : 3});
  if (!source.Solved) {
    // Inside the frame, which stands empty.
    const Point centre{(frame.Left + frame.Right) / 2, (frame.Bottom + frame.Top) / 2};
    d.AddLabel({LabelKind::Note, 0, std::string(NotDrawnText), {}},
               {centre, {0, 1}, {1, 0}, true, 0});
  }
  for (const DiagramArea& area : panel.Areas)
    if (area.Sign != 0) d.AddSignMark(area);

  panel.View = frame;
  for (const Segment& s : panel.Outline) panel.View = Union(Union(panel.View, s.A), s.B);
  for (const DiagramArea& area : panel.Areas)
    for (Point p : area.Curve) panel.View = Union(panel.View, p);
  for (const LoadArrow& arrow : panel.Loads.Arrows)
    for (Point p : {arrow.Tail, arrow.Head[1], arrow.Head[2]}) panel.View = Union(panel.View, p);
  for (const Label& label : panel.Labels) panel.View = Union(panel.View, label.Bounds);
  panel.View = Grow(panel.View, panel.TextHeight);
  return panel;
}
