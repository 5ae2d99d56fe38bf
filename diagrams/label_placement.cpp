#include "diagrams/label_placement.h"

#include <algorithm>
#include <cmath>
#include <optional>

Rectangle BoxAround(Point centre, double width, double height) {
  return {centre.X - width / 2, centre.Y - height / 2, centre.X + width / 2, centre.Y + height / 2};
}

bool BoxesOverlap(const Rectangle& a, const Rectangle& b) {
  // Strict comparisons let boxes share an edge without overlapping.
  return a.Left < b.Right && b.Left < a.Right && a.Bottom < b.Top && b.Bottom < a.Top;
}

// Liang-Barsky: clips the segment's parameter range to the box, one edge pair at a time.
bool SegmentCrossesBox(const Segment& s, const Rectangle& b) {
  double low = 0, high = 1;
  const double dx = s.B.X - s.A.X, dy = s.B.Y - s.A.Y;
  // A negative p means the segment enters across this edge and raises low; a positive one means it
  // leaves and reduces high. From (0, 0) to (4, 0), a box from x = 1 to 3 around y = 0 leaves the
  // range 0.25 to 0.75, so it is crossed. A mere touch counts too.
  const auto clip = [&](double p, double q) {
    // Parallel to this edge: the segment is either wholly outside it or not limited by it.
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

// Whether a box grown by the clearance (`kept`) is clear of the outline and of the labels
// already placed; of the diagrams' lines, apart.
static bool ClearOfOutlineAndLabels(const Rectangle& kept, const Obstacles& obstacles) {
  const auto crosses = [&](const Segment& s) { return SegmentCrossesBox(s, kept); };
  if (std::any_of(obstacles.Outline.begin(), obstacles.Outline.end(), crosses)) return false;
  return std::none_of(obstacles.Taken.begin(), obstacles.Taken.end(),
                      [&](const Rectangle& t) { return BoxesOverlap(kept, t); });
}

static bool ClearOfCurves(const Rectangle& kept, const Obstacles& obstacles) {
  return std::none_of(obstacles.Curves.begin(), obstacles.Curves.end(),
                      [&](const Segment& s) { return SegmentCrossesBox(s, kept); });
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

// A place tried for a label: steps away from its anchor and along its element.
struct Candidate {
  int Away;
  int Along;
};

// Calls `visit` with every place of `away` steps away (0 up to stepsAway - 1) and `along`
// steps along (-stepsAlong or 0 up to stepsAlong), nearest first: by away + 2 |along|, ties by
// away, then along; made in that order, without a list to sort. Stops where `visit` says so.
template <typename Visit>
static void VisitNearestFirst(int stepsAway, int stepsAlong, bool bothWays, Visit visit) {
  for (int distance = 0; distance < stepsAway + 2 * stepsAlong; ++distance)
    for (int away = std::max(0, distance - 2 * stepsAlong);
         away <= std::min(distance, stepsAway - 1); ++away) {
      if ((distance - away) % 2 != 0) continue;
      const int along = (distance - away) / 2;
      if (bothWays && along > 0 && visit(Candidate{away, -along})) return;
      if (visit(Candidate{away, along})) return;
    }
}

Rectangle PlaceLabel(const LabelRequest& r, Obstacles& obstacles) {
  constexpr int StepsAway = 16;
  const int StepsAlong = r.StepsAlong;
  const double alongShift = r.BothWaysAlong ? 0 : r.Gap + HalfExtent(r.Along, r.Width, r.Height);
  const Point first = Offset(
      Offset(r.Anchor, r.Away, r.Gap + HalfExtent(r.Away, r.Width, r.Height)), r.Along, alongShift);
  // Half a label height per step away, a whole one and the clearance both sides per step
  // along.
  const auto boxOf = [&](Candidate c) {
    return BoxAround(Offset(Offset(first, r.Away, c.Away * r.Height / 2), r.Along,
                            c.Along * (r.Height + 2 * r.Clearance)),
                     r.Width, r.Height);
  };
  // The first place clear of everything and nearer the anchor than the others' points; failing
  // that the first clear of the outline and the labels and nearer; the first clear of
  // everything; the first clear of the outline and the labels; the first place. One pass over
  // the places finds them all, each test made once a place and only where it can decide.
  std::optional<Rectangle> chosen, clearNearer, clearOfAll, clearOfSome, firstPlace;
  VisitNearestFirst(StepsAway, StepsAlong, r.BothWaysAlong, [&](Candidate c) {
    const Rectangle box = boxOf(c);
    if (!firstPlace) firstPlace = box;
    const Rectangle kept = Grow(box, r.Clearance);
    if (!ClearOfOutlineAndLabels(kept, obstacles)) return false;
    if (!clearOfSome) clearOfSome = box;
    const bool nearer = StandsNearest(box, r.Anchor, r.Others);
    if (nearer && !clearNearer) clearNearer = box;
    if ((!nearer && clearOfAll) || !ClearOfCurves(kept, obstacles)) return false;
    if (nearer)
      chosen = box;
    else
      clearOfAll = box;
    return nearer;
  });
  for (const std::optional<Rectangle>& next : {clearNearer, clearOfAll, clearOfSome, firstPlace})
    if (!chosen) chosen = next;
  obstacles.Taken.push_back(*chosen);
  return *chosen;
}
