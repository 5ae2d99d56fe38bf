#pragma once

#include <array>

#include "model/element_table.h"
#include "model/frame_input.h"

// The girder is cut at mid-span; X1 (shear), X2 (axial) and X3 (moment) of the cut are the
// redundants, numbered 1..3.
inline constexpr int UnitStateCount = 3;

// The basic system under each redundant alone, taken as 1. Element or section index first,
// redundant index second; index 0 is storage only.
struct UnitStates {
  std::array<std::array<MomentOrdinates, UnitStateCount + 1>, ElementCount + 1> ElementMoments{};
  std::array<std::array<double, UnitStateCount + 1>, SectionCount + 1> SectionN{};
  std::array<std::array<double, UnitStateCount + 1>, SectionCount + 1> SectionQ{};
};

UnitStates BuildUnitStates(const FrameInput& in, const ElementTable& table);
