/*
 * Builds the frame's geometry in metres and the helpers that walk along it. PlaceMembers comes
 * first: FrameOutline and FrameExtent read its array, from index 1 because slot 0 holds no member.
 * InnerSide knows only element numbers, so its cases must change together with the numbering in
 * PlaceMembers.
 */
#include "diagrams/frame_outline.h"

#include <algorithm>

FrameMembers PlaceMembers(const FrameInput& in, const ElementTable& table) {
  const double e = table.e;
  const double step = in.Hl;
  const double top = in.Hl + in.Hu;
  const double mid = in.L / 2;
  FrameMembers m{};
  m[1] = {{0, 0}, {0, step}};
  m[2] = {{0, step}, {-e, step}};
  m[3] = {{0, step}, {table.ek, step}};
  m[4] = {{-e, step}, {-e, top}};
  m[5] = {{-e, top}, {mid, top}};
  // Both half-girders end at mid-span, so t = 1 is the middle for either one. With L = 18 and e =
  // 0.5, element 5 runs from -0.5 to 9 and element 6 from 18.5 back to 9.
  m[6] = {{in.L + e, top}, {mid, top}};
  m[7] = {{in.L + e, step}, {in.L + e, top}};
  m[8] = {{in.L, step}, {in.L + e, step}};
  m[9] = {{in.L, step}, {in.L - table.ek, step}};
  m[10] = {{in.L, 0}, {in.L, step}};
  return m;
}

Point InnerSide(int element) {
  switch (element) {
    case 1:
    case 4:
      return {1, 0};
    case 7:
    case 10:
      return {-1, 0};
    case 2:
    case 8:
      return {0, 1};
    default:  // half-girders and crane consoles
      return {0, -1};
  }
}

std::vector<Segment> FrameOutline(const FrameMembers& members, double supportWidth) {
  std::vector<Segment> outline;
  for (int k = 1; k <= ElementCount; ++k) outline.push_back({members[k].Start, members[k].End});
  // A fixed base: a ground line with short strokes slanting down under it.
  const double half = supportWidth / 2;
  const double stroke = supportWidth / 4;
  for (int k : {1, 10}) {
    const Point base = members[k].Start;
    outline.push_back({{base.X - half, base.Y}, {base.X + half, base.Y}});
    for (int i = 0; i < 4; ++i) {
      // For a support 4 wide at x = 0 the strokes start at -1, 0, 1 and 2, and each ends one unit
      // left and one down, so they stay within the ground line's width.
      const double x = base.X - half + stroke * (i + 1);
      outline.push_back({{x, base.Y}, {x - stroke, base.Y - stroke}});
    }
  }
  return outline;
}

Rectangle FrameExtent(const FrameMembers& members) {
  // Starting from a member's own point keeps the box free of coordinates no member has.
  Rectangle b{members[1].Start.X, members[1].Start.Y, members[1].Start.X, members[1].Start.Y};
  for (int k = 1; k <= ElementCount; ++k)
    for (Point p : {members[k].Start, members[k].End}) {
      b.Left = std::min(b.Left, p.X);
      b.Right = std::max(b.Right, p.X);
      b.Bottom = std::min(b.Bottom, p.Y);
      b.Top = std::max(b.Top, p.Y);
    }
  return b;
}

Point PointAlong(const Member& m, double t) {
  // t is not clamped; values outside 0 to 1 extend the axis.
  return {m.Start.X + (m.End.X - m.Start.X) * t, m.Start.Y + (m.End.Y - m.Start.Y) * t};
}

Point Offset(Point p, Point direction, double distance) {
  // The distance is in metres only for a unit direction; a negative one goes the opposite way.
  return {p.X + direction.X * distance, p.Y + direction.Y * distance};
}
