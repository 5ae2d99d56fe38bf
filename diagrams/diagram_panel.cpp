#include "diagrams/diagram_panel.h"

#include <algorithm>
#include <cmath>
#include <functional>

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

namespace {

// Everything a panel is drawn with, fixed before the first area.
struct Drawing {
  const CaseSource& Source;
  DiagramKind Kind;
  FrameMembers Members;
  double Extent = 1;
  DiagramPanel Panel;

  // The side a positive value is drawn on: the stretched inner fibres for M; for N and Q
  // (drawn with their signs) the outer side of the contour.
  Point Side(int element) const {
    const Point inner = InnerSide(element);
    return Kind == DiagramKind::M ? inner : Point{-inner.X, -inner.Y};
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

  // N and Q run straight between the two sections of a column part (no load along a column
  // changes N; the wind changes Q linearly); a change of sign splits the stretch at its zero.
  void AddSignedAreas() {
    for (int k : ColumnElements) {
      const double a = SectionValue(Source.Forces, Kind, SectionAt(k, ElementEnd::Start));
      const double b = SectionValue(Source.Forces, Kind, SectionAt(k, ElementEnd::End));
      const auto line = [=](double t) { return a + (b - a) * t; };
      const auto signOf = [](double v) { return std::fabs(v) < ZeroAtReport ? 0 : v > 0 ? 1 : -1; };
      const int sa = signOf(a), sb = signOf(b);
      if (sa == 0 && sb == 0) continue;
      if (sa * sb < 0) {
        const double zero = a / (a - b);
        AddArea(k, 0, zero, line, 1, sa);
        AddArea(k, zero, 1, line, 1, sb);
      } else {
        AddArea(k, 0, 1, line, 1, sa != 0 ? sa : sb);
      }
    }
  }
};

}  // namespace

DiagramPanel DrawDiagramPanel(const CaseSource& source, DiagramKind kind, double textScale) {
  Drawing d{source, kind, PlaceMembers(source.Input, source.Table), 1, {}};
  const Rectangle frame = FrameExtent(d.Members);
  const double width = frame.Right - frame.Left, height = frame.Top - frame.Bottom;
  d.Extent = std::max(width, height);
  if (!(d.Extent > 0) || !std::isfinite(d.Extent)) d.Extent = 1;
  DiagramPanel& panel = d.Panel;
  panel.Kind = kind;
  panel.TextHeight = TextHeightPart * d.Extent * textScale;
  panel.LineWidth = LineWidthPart * d.Extent;
  panel.Outline = FrameOutline(d.Members, 2 * TextHeightPart * d.Extent);

  // The scale: the largest value the drawing shows (the parabolas' samples included) gets the
  // longest ordinate; a diagram whose every value prints as zero stays empty.
  double largest = 0;
  if (kind == DiagramKind::M) {
    for (int k : MomentElements)
      for (int i = 0; i <= ParabolaIntervals; ++i)
        largest = std::max(
            largest, std::fabs(ParabolaOrdinate(source.Moments[k], double(i) / ParabolaIntervals)));
  }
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
  panel.Loads = DrawLoadMarks(source.Case, source.Input, d.Members, d.Extent);

  // Section values first, in section order, then the girder's and the parabolas' ordinates,
  // the loads' values, the sign marks: each clear of the outline and of everything placed
  // before it, and where it can, of the diagrams' curves and the load arrows.
  const double em = panel.TextHeight;
  Obstacles obstacles{panel.Outline, {}, {}};
  for (const DiagramArea& area : panel.Areas) {
    obstacles.Curves.push_back({area.BaseStart, area.Curve.front()});
    for (std::size_t i = 1; i < area.Curve.size(); ++i)
      obstacles.Curves.push_back({area.Curve[i - 1], area.Curve[i]});
    obstacles.Curves.push_back({area.Curve.back(), area.BaseEnd});
  }
  for (const LoadArrow& arrow : panel.Loads.Arrows) {
    obstacles.Curves.push_back({arrow.Tail, arrow.Tip});
    obstacles.Curves.push_back({arrow.Head[1], arrow.Head[2]});
  }
  for (const Segment& line : panel.Loads.Lines) obstacles.Curves.push_back(line);

  // A value's label beside the tip of its ordinate at `at` on element k, shifted along `along`.
  const auto placeValue = [&](Label label, int k, Point at, Point along, double value,
                              bool bothWays) {
    const double drawn = value * panel.Scale;
    const Point side = d.Side(k);
    const Point away = drawn < 0 ? Point{-side.X, -side.Y} : side;
    const double labelWidth = (CountUtf8Characters(label.Text) * CharacterAdvance + 0.2) * em;
    label.Bounds = PlaceLabel({.Anchor = Offset(at, side, drawn),
                               .Away = away,
                               .Along = along,
                               .Width = labelWidth,
                               .Height = 1.2 * em,
                               .Gap = 0.3 * em,
                               .Clearance = 0.15 * em,
                               .BothWaysAlong = bothWays},
                              obstacles);
    panel.Labels.push_back(std::move(label));
  };
  for (int s = 1; s <= SectionCount && source.Solved; ++s) {
    const auto [k, end] = SectionOrdinates[s];
    const Member& m = d.Members[k];
    const Point at = end == ElementEnd::Start ? m.Start : m.End;
    const Point other = end == ElementEnd::Start ? m.End : m.Start;
    const double value = SectionValue(source.Forces, kind, s);
    placeValue({LabelKind::SectionValue, s, SectionValueText(value), {}}, k, at, Unit(at, other),
               value, false);
  }
  if (kind == DiagramKind::M && panel.Scale > 0) {
    const auto placeOrdinate = [&](int k, double t, bool bothWays) {
      const Member& m = d.Members[k];
      const double value = ParabolaOrdinate(source.Moments[k], t);
      const Point along = t < 0.5 ? Unit(m.Start, m.End) : Unit(m.End, m.Start);
      placeValue({LabelKind::OrdinateValue, 0, SectionValueText(value), {}, k, t}, k,
                 PointAlong(m, t), along, value, bothWays);
    };
    // The girder's ends and its middle, where the half-girders meet.
    placeOrdinate(5, 0, false);
    placeOrdinate(6, 0, false);
    placeOrdinate(5, 1, false);
    for (int k : MomentElements) {
      if (!IsCurvedUnder(source.Case, k)) continue;
      const MomentOrdinates& m = source.Moments[k];
      const double t = ParabolaExtremeAt(m);
      if (t < 0) continue;
      const double extreme = ParabolaOrdinate(m, t);
      const double apart = ExtremeLabelShare * largest;
      if (std::fabs(extreme - m.MStart) > apart && std::fabs(extreme - m.MEnd) > apart)
        placeOrdinate(k, t, true);
    }
  }
  for (const LoadText& text : panel.Loads.Texts) {
    Label label{LabelKind::LoadValue, 0, text.Text, {}};
    label.Bounds = PlaceLabel({.Anchor = text.Anchor,
                               .Away = text.Away,
                               .Along = text.Along,
                               .Width = (CountUtf8Characters(text.Text) * CharacterAdvance + 0.2) * em,
                               .Height = 1.2 * em,
                               .Gap = 0.3 * em,
                               .Clearance = 0.15 * em,
                               .BothWaysAlong = true},
                              obstacles);
    panel.Labels.push_back(std::move(label));
  }
  if (!source.Solved) {
    // Inside the frame, which stands empty.
    const Point centre{(frame.Left + frame.Right) / 2, (frame.Bottom + frame.Top) / 2};
    Label note{LabelKind::Note, 0, std::string(NotDrawnText), {}};
    note.Bounds = PlaceLabel(
        {.Anchor = centre,
         .Away = {0, 1},
         .Along = {1, 0},
         .Width = (CountUtf8Characters(note.Text) * CharacterAdvance + 0.2) * em,
         .Height = 1.2 * em,
         .Gap = 0,
         .Clearance = 0.15 * em,
         .BothWaysAlong = true},
        obstacles);
    panel.Labels.push_back(std::move(note));
  }
  for (const DiagramArea& area : panel.Areas) {
    if (area.Sign == 0) continue;
    const Point mid{(area.BaseStart.X + area.BaseEnd.X) / 2,
                    (area.BaseStart.Y + area.BaseEnd.Y) / 2};
    const Point tip{(area.Curve.front().X + area.Curve.back().X) / 2,
                    (area.Curve.front().Y + area.Curve.back().Y) / 2};
    const double depth = std::hypot(tip.X - mid.X, tip.Y - mid.Y);
    const Point away = Unit(mid, tip);
    const double size = 1.2 * em;
    // Inside the area where it is wide enough, beyond its curve otherwise.
    const Point anchor =
        depth > 2.5 * size ? Offset(mid, away, depth / 2 - size / 2 - 0.3 * em) : tip;
    Label mark{LabelKind::SignMark, 0, area.Sign > 0 ? "+" : "\u2212", {}};
    mark.Bounds = PlaceLabel({.Anchor = anchor,
                              .Away = away,
                              .Along = Unit(area.BaseStart, area.BaseEnd),
                              .Width = size,
                              .Height = size,
                              .Gap = 0.3 * em,
                              .Clearance = 0.15 * em,
                              .BothWaysAlong = true},
                             obstacles);
    panel.Labels.push_back(std::move(mark));
  }

  panel.View = frame;
  for (const Segment& s : panel.Outline) panel.View = Union(Union(panel.View, s.A), s.B);
  for (const DiagramArea& area : panel.Areas)
    for (Point p : area.Curve) panel.View = Union(panel.View, p);
  for (const LoadArrow& arrow : panel.Loads.Arrows)
    for (Point p : {arrow.Tail, arrow.Head[1], arrow.Head[2]}) panel.View = Union(panel.View, p);
  for (const Label& label : panel.Labels) panel.View = Union(panel.View, label.Bounds);
  panel.View = Grow(panel.View, em);
  return panel;
}
