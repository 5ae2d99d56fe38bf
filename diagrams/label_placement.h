#pragma once

#include <span>
#include <vector>

#include "diagrams/frame_outline.h"

// Average advance of a character of the labels' fixed-pitch font, in font heights.
inline constexpr double CharacterAdvance = 0.6;

Rectangle BoxAround(Point centre, double width, double height);
bool BoxesOverlap(const Rectangle& a, const Rectangle& b);
bool SegmentCrossesBox(const Segment& s, const Rectangle& b);
Rectangle Grow(const Rectangle& b, double margin);
Rectangle Union(const Rectangle& a, const Rectangle& b);
Rectangle Union(const Rectangle& a, Point p);

// What a new label must keep clear of: the frame's outline and the boxes already placed, and
// where it can, the diagrams' own lines.
struct Obstacles {
  std::span<const Segment> Outline;
  std::vector<Segment> Curves;
  std::vector<Rectangle> Taken;
};

struct LabelRequest {
  Point Anchor;  // the point the label belongs to
  Point Away;    // unit vector: the label stands beyond the anchor this way
  Point Along;   // unit vector along the element, into it
  double Width = 0;
  double Height = 0;
  double Gap = 0;        // between the anchor and the box, both ways
  double Clearance = 0;  // kept from every obstacle
  // A section value stands beside its end of the element, shifted into the element; a sign
  // mark is centred on its anchor and may move either way along.
  bool BothWaysAlong = false;
  // Steps along that are tried; 0 keeps the label on its anchor's line, moving it only away.
  int StepsAlong = 3;
  // The points other value labels belong to: a place nearer one of them than the anchor is
  // taken only where no place nearer the anchor is clear.
  std::span<const Point> Others{};
};

// The distance from p to the box, 0 inside it, and the point of the box nearest p.
double DistanceToBox(Point p, const Rectangle& box);
Point NearestPointOfBox(Point p, const Rectangle& box);

// Whether `box` stands nearer `own` than every point of `others`; a point of `others` at
// `own` is `own` itself.
bool StandsNearest(const Rectangle& box, Point own, std::span<const Point> others);

// Places a label next to its anchor: tries positions ever further away and along the element,
// nearest first, and takes the first whose box is clear of everything, or failing that the
// first clear of the outline and the labels, each first among the places nearer the anchor
// than the others' points; the box is then added to the taken ones.
// Deterministic: the same inputs give the same place. Returns the first candidate if none is
// clear.
Rectangle PlaceLabel(const LabelRequest& request, Obstacles& obstacles);
