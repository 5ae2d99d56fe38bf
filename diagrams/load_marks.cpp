#include "diagrams/load_marks.h"

#include <cmath>

#include "report/number_forms.h"

// Sizes as fractions of the frame's larger extent.
static constexpr double DistributedArrowPart = 0.06;
static constexpr double ConcentratedArrowPart = 0.1;
static constexpr double HeadLengthPart = 0.016;
static constexpr double HeadHalfWidthPart = 0.006;
// Arrows of a distributed load stand about this far apart, as a part of the extent.
static constexpr double ArrowSpacingPart = 0.05;

// Six significant digits without the sign position and the trailing space of the trace's form.
static std::string Number(double value) {
  const std::string form = ReadableForm(value, value);
  const std::string digits = form.substr(1, form.size() - 2);
  return form[0] == '-' ? "\u2212" + digits : digits;
}

std::string LoadValueText(const std::string& name, double value, const std::string& unit) {
  return name + " = " + Number(value) + " " + unit;
}

namespace {

struct Marking {
  double Extent;
  LoadMarks Marks;

  // An arrow of `length` along the unit vector `direction`, its tip at `tip`.
  void AddArrow(Point tip, Point direction, double length) {
    const Point tail = Offset(tip, direction, -length);
    const Point base = Offset(tip, direction, -HeadLengthPart * Extent);
    const Point across{-direction.Y, direction.X};
    const double half = HeadHalfWidthPart * Extent;
    Marks.Arrows.push_back(
        {tail, tip, {tip, Offset(base, across, half), Offset(base, across, -half)}});
  }

  // Arrows at count + 1 points evenly along a stretch of a member (without the first where
  // `fromSecond`: another stretch ends there), each pointing along `direction` onto the member
  // (`onto` true, a pressure) or away from it (a suction), their ends away from the member
  // joined by a line.
  void AddDistributed(Point from, Point to, Point direction, bool onto, int count,
                      bool fromSecond = false) {
    const double length = DistributedArrowPart * Extent;
    Point previous{};
    for (int i = fromSecond ? 1 : 0; i <= count; ++i) {
      const double t = static_cast<double>(i) / count;
      const Point on{from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t};
      AddArrow(onto ? on : Offset(on, direction, length), direction, length);
      const Point outer = onto ? Marks.Arrows.back().Tail : Marks.Arrows.back().Tip;
      if (i > (fromSecond ? 1 : 0)) Marks.Lines.push_back({previous, outer});
      previous = outer;
    }
  }

  int CountAlong(Point from, Point to) const {
    const double count = std::hypot(to.X - from.X, to.Y - from.Y) / (ArrowSpacingPart * Extent);
    return !(count >= 1) ? 1 : count > 100 ? 100 : static_cast<int>(count);
  }

  void AddText(std::string text, Point anchor, Point away, bool keepsLine = false) {
    Marks.Texts.push_back({std::move(text), anchor, away, {-away.Y, away.X}, keepsLine});
  }
};

}  // namespace

LoadMarks BuildLoadMarks(LoadCase c, const FrameInput& in, const FrameMembers& m, double extent) {
  if (!(extent > 0) || !std::isfinite(extent)) extent = 1;
  Marking k{extent, {}};
  const Point down{0, -1}, right{1, 0}, left{-1, 0}, up{0, 1};
  switch (c) {
    case LoadCase::SelfWeight:
    case LoadCase::Snow: {
      // Over the whole girder, both halves.
      const Point from = m[5].Start, to = m[6].Start;
      k.AddDistributed(from, to, down, true, k.CountAlong(from, to));
      const Point middle = Offset(m[5].End, up, DistributedArrowPart * extent);
      k.AddText(c == LoadCase::SelfWeight ? LoadValueText("qс.в.", in.qr, "кН/м")
                                          : LoadValueText("qснег", in.qs, "кН/м"),
                middle, up);
      break;
    }
    case LoadCase::Wind: {
      // Active pressure on the left column, passive suction on the right one: both from left
      // to right, along the columns' whole height, and the concentrated load at their tops.
      const double active = ActiveWindCoefficient, passive = PassiveWindCoefficient;
      for (int part : {1, 4, 10, 7})
        k.AddDistributed(m[part].Start, m[part].End, right, part == 1 || part == 4,
                         k.CountAlong(m[part].Start, m[part].End), part == 4 || part == 7);
      const double length = ConcentratedArrowPart * extent;
      k.AddArrow(m[4].End, right, length);
      k.AddArrow(Offset(m[7].End, right, length), right, length);
      k.AddText(LoadValueText(Number(active) + "·qветр.", active * in.qw, "кН/м"),
                Offset(PointAlong(m[1], 0.5), left, DistributedArrowPart * extent), left);
      k.AddText(LoadValueText(Number(passive) + "·qветр.", passive * in.qw, "кН/м"),
                Offset(PointAlong(m[10], 0.5), right, DistributedArrowPart * extent), right);
      k.AddText(LoadValueText(Number(active) + "·Fветр.", active * in.Fw, "кН"),
                Offset(m[4].End, left, length), up);
      k.AddText(LoadValueText(Number(passive) + "·Fветр.", passive * in.Fw, "кН"),
                Offset(m[7].End, right, length), up);
      break;
    }
    case LoadCase::CraneVertical: {
      const double length = ConcentratedArrowPart * extent;
      k.AddArrow(m[3].End, down, length);
      k.AddArrow(m[9].End, down, length);
      // At the consoles' level, beside the arrows' tips on the span's side, further into the
      // span where that place is taken.
      k.AddText(LoadValueText("Dmax", in.Dmax, "кН"), m[3].End, right, true);
      k.AddText(LoadValueText("Dmin", in.Dmin, "кН"), m[9].End, left, true);
      break;
    }
    case LoadCase::CraneHorizontal: {
      // At the top of the left lower column part, away from the span.
      const double length = ConcentratedArrowPart * extent;
      k.AddArrow(m[1].End, left, length);
      k.AddText(LoadValueText("T", in.T, "кН"), Offset(m[1].End, right, length), right);
      break;
    }
  }
  return k.Marks;
}
