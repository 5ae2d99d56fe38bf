#pragma once

#include <array>

#include "model/frame_input.h"

// Ten elements, numbered 1..10: left lower column part, left step link, left crane console,
// left upper column part, left half-girder, right half-girder, right upper column part,
// right step link, right crane console, right lower column part. Index 0 of every
// per-element or per-section array is storage only and never read.
inline constexpr int ElementCount = 10;
// Sections 1..8 run up the left column (1 base .. 4 top) and down the right one (5 top .. 8 base).
inline constexpr int SectionCount = 8;

// Bending stiffness of the step links and crane consoles, in the unit of the moments of inertia.
inline constexpr double RigidStiffness = 1000000;

using PerElement = std::array<double, ElementCount + 1>;
using PerSection = std::array<double, SectionCount + 1>;

struct ElementTable {
  double ek = 0;  // crane eccentricity: lower-part axis to the line of the crane pressures
  double e = 0;   // offset of the upper-part axis outward from the lower-part axis (signed)
  PerElement Length{};
  PerElement EJ{};
};

ElementTable BuildElementTable(const FrameInput& in);

// One bending-moment diagram on one element: ordinates at its start, middle and end,
// positive when the inner fibres of the frame contour are stretched.
struct MomentOrdinates {
  double MStart = 0;
  double MMid = 0;
  double MEnd = 0;
};

using ElementDiagrams = std::array<MomentOrdinates, ElementCount + 1>;

enum class ElementEnd { Start, End };

// Which element end carries the moment of a section.
struct SectionOrdinate {
  int Element;
  ElementEnd End;
};

// Indexed by section 1..8.
extern const std::array<SectionOrdinate, SectionCount + 1> SectionOrdinates;

double OrdinateAt(const MomentOrdinates& m, ElementEnd end);
