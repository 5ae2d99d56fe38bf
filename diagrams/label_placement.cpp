#include "diagrams/label_placement.h"

#include <algorithm>
#include <cmath>

Rectangle BoxAround(Point centre, double width, double height) {
  return {centre.X - width / 2, centre.Y - height / 2, centre.X + width / 2, centre.Y + height / 2};
}

bool BoxesOverlap(const Rectangle& a, const Rectangle& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Bottom < b.Top && b.Bottom < a.Top;
}

// Liang-Barsky: clips the segment's parameter range to the box, one edge pair at a time.
bool SegmentCrossesBox(const Segment& s, const Rectangle& b) {
  double low = 0, high = 1;
  const double dx = s.B.X - s.A.X, dy = s.B.Y - s.A.Y;
  const auto clip = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double r = q / p;
    if (p < 0)
      low = std::max(low, r);
    else
      high = std::min(high, r);
    return low <= high;
  };
  return clip(-dx, s.A.X - b.Left) && clip(dx, b.Right - s.A.X) && clip(-dy, s.A.Y - b.Bottom) &&
         clip(dy, b.Top - s.A.Y);
}

Rectangle Grow(const Rectangle& b, double margin) {
  return {b.Left - margin, b.Bottom - margin, b.Right + margin, b.Top + margin};
}

Rectangle Union(const Rectangle& a, const Rectangle& b) {
  return {std::min(a.Left, b.Left), std::min(a.Bottom, b.Bottom), std::max(a.Right, b.Right),
          std::max(a.Top, b.Top)};
}

Rectangle Union(const Rectangle& a, Point p) { return Union(a, Rectangle{p.X, p.Y, p.X, p.Y}); }

// Half the box's extent in a direction (for the unit axis vectors used here, half its width or
// half its height).
static double HalfExtent(Point direction, double width, double height) {
  return (std::fabs(direction.X) * width + std::fabs(direction.Y) * height) / 2;
}

static bool IsFree(const Rectangle& box, double clearance, const Obstacles& obstacles,
                   bool curves) {
  const Rectangle kept = Grow(box, clearance);
  const auto crosses = [&](const Segment& s) { return SegmentCrossesBox(s, kept); };
  if (std::any_of(obstacles.Outline.begin(), obstacles.Outline.end(), crosses)) return false;
  if (curves && std::any_of(obstacles.Curves.begin(), obstacles.Curves.end(), crosses))
    return false;
  return std::none_of(obstacles.Taken.begin(), obstacles.Taken.end(),
                      [&](const Rectangle& t) { return BoxesOverlap(kept, t); });
}

Point NearestPointOfBox(Point p, const Rectangle& box) {
  return {std::clamp(p.X, box.Left, box.Right), std::clamp(p.Y, box.Bottom, box.Top)};
}

double DistanceToBox(Point p, const Rectangle& box) {
  const Point q = NearestPointOfBox(p, box);
  return std::hypot(p.X - q.X, p.Y - q.Y);
}

bool StandsNearest(const Rectangle& box, Point own, std::span<const Point> others) {
  const double same = 1e-9 * std::max({1.0, std::fabs(own.X), std::fabs(own.Y)});
  const double mine = DistanceToBox(own, box);
  return std::all_of(others.begin(), others.end(), [&](Point o) {
    return std::hypot(o.X - own.X, o.Y - own.Y) <= same || DistanceToBox(o, box) > mine;
  });
}

Rectangle PlaceLabel(const LabelRequest& r, Obstacles& obstacles) {
  constexpr int StepsAway = 16;
  const int StepsAlong = r.StepsAlong;
  const double alongShift = r.BothWaysAlong ? 0 : r.Gap + HalfExtent(r.Along, r.Width, r.Height);
  const Point first = Offset(
      Offset(r.Anchor, r.Away, r.Gap + HalfExtent(r.Away, r.Width, r.Height)), r.Along, alongShift);
  // Half a label height per step away, a whole one and the clearance both sides per step
  // along; nearest first.
  struct Candidate {
    int Away;
    int Along;
  };
  std::vector<Candidate> candidates;
  for (int i = 0; i < StepsAway; ++i)
    for (int j = r.BothWaysAlong ? -StepsAlong : 0; j <= StepsAlong; ++j)
      candidates.push_back({i, j});
  std::stable_sort(candidates.begin(), candidates.end(), [](Candidate a, Candidate b) {
    return a.Away + 2 * std::abs(a.Along) < b.Away + 2 * std::abs(b.Along);
  });
  const auto boxOf = [&](Candidate c) {
    return BoxAround(Offset(Offset(first, r.Away, c.Away * r.Height / 2), r.Along,
                            c.Along * (r.Height + 2 * r.Clearance)),
                     r.Width, r.Height);
  };
  Rectangle chosen = boxOf(candidates.front());
  bool found = false;
  for (bool nearest : {true, false})
    for (bool curves : {true, false})
      for (std::size_t n = 0; n < candidates.size() && !found; ++n) {
        const Rectangle box = boxOf(candidates[n]);
        if (IsFree(box, r.Clearance, obstacles, curves) &&
            (!nearest || StandsNearest(box, r.Anchor, r.Others))) {
          chosen = box;
          found = true;
        }
      }
  obstacles.Taken.push_back(chosen);
  return chosen;
}
