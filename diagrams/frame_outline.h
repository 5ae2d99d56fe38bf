#pragma once

#include <array>
#include <vector>

#include "model/element_table.h"
#include "model/frame_input.h"

// Frame coordinates, in metres: x to the right from the axis of the left lower column part,
// y up from the column bases.
struct Point {
  double X = 0;
  double Y = 0;
};

struct Segment {
  Point A;
  Point B;
};

// An axis-aligned rectangle.
struct Rectangle {
  double Left = 0;
  double Bottom = 0;
  double Right = 0;
  double Top = 0;
};

// The axis of one element, from its start to its end as the element table orients it.
struct Member {
  Point Start;
  Point End;
};

// Indexed by element 1..10; index 0 is storage only.
using FrameMembers = std::array<Member, ElementCount + 1>;

// Lower column parts on their axes 0 and L, upper parts e further out, step links and crane
// consoles as the short horizontal offsets they are at the step, half-girders from the upper
// column tops to mid-span.
FrameMembers PlaceMembers(const FrameInput& in, const ElementTable& table);

// Unit vector from the axis of element k toward the inner side of the frame contour: the side
// a positive bending moment stretches. Along the contour traversed clockwise it is the right
// hand; the crane consoles, outside the contour, are stretched below by a positive moment, as
// the girder is.
Point InnerSide(int element);

// The outline to draw: every member's axis and a fixed support under each column base, whose
// width is `supportWidth`.
std::vector<Segment> FrameOutline(const FrameMembers& members, double supportWidth);

// The smallest box holding every member.
Rectangle FrameExtent(const FrameMembers& members);

Point PointAlong(const Member& m, double t);  // t = 0 at the start, 1 at the end
Point Offset(Point p, Point direction, double distance);
