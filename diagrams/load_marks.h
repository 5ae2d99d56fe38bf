#pragma once

#include <array>
#include <string>
#include <vector>

#include "diagrams/frame_outline.h"
#include "loads/load_state.h"

// The loads of a case drawn on the frame's outline, in frame coordinates: what produced its
// diagrams. Arrows point in the loads' directions as the basic system takes them, whatever the
// sign of the value typed; the label says the value.

// One arrow: its shaft from tail to head and its head, a triangle whose tip is the point of
// application (a concentrated load) or the loaded member (one arrow of a distributed load).
struct LoadArrow {
  Point Tail;
  Point Tip;
  std::array<Point, 3> Head;
};

// Where a load's value stands: next to `Anchor`, beyond it in the direction `Away`.
struct LoadText {
  std::string Text;  // UTF-8, a minus as U+2212
  Point Anchor;
  Point Away;
  Point Along;
  bool KeepsLine = false;  // moves only away from its anchor, never along: Dmax at its console
};

struct LoadMarks {
  std::vector<LoadArrow> Arrows;
  std::vector<Segment> Lines;  // the line joining the tails of a distributed load's arrows
  std::vector<LoadText> Texts;
};

// `extent` is the frame's larger dimension: arrows are sized from it.
LoadMarks BuildLoadMarks(LoadCase c, const FrameInput& in, const FrameMembers& members,
                         double extent);

// "name = value unit" with the value in six significant digits and a real minus sign.
std::string LoadValueText(const std::string& name, double value, const std::string& unit);
