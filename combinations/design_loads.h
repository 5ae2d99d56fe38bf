#pragma once

#include <array>
#include <string>

#include "solver/section_forces.h"

// The loads of the left column's table of design forces. Load 1 is the permanent load (roof
// self-weight); 2 to 8 are short-term: snow, Dmax on the left or on the right column, the
// braking force T on the left or on the right column, wind from the left or from the right.
// The braking force acts in either direction, so loads 5 and 6 enter twice, as "+" and "-".
struct DesignLoad {
  int Number;  // 1..8
  int Sign;    // +1 or -1 for the braking force, 0 for every other load
};

// Ordered by number, "+" before "-": the order in which tied combinations are ranked.
inline constexpr std::array<DesignLoad, 10> DesignLoads = {
    {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {5, -1}, {6, 1}, {6, -1}, {7, 0}, {8, 0}}};

// Positions in DesignLoads.
enum DesignLoadIndex : int {
  PermanentLoad,
  SnowLoad,
  DmaxLeft,
  DmaxRight,
  BrakingLeftPlus,
  BrakingLeftMinus,
  BrakingRightPlus,
  BrakingRightMinus,
  WindFromLeft,
  WindFromRight,
};

// "1", "5+", "6-".
std::string DesignLoadLabel(int index);

// The forces of every entry of DesignLoads at sections 1..8.
using DesignLoadForces = std::array<SectionForces, DesignLoads.size()>;

// The five computed cases' section forces, indexed by LoadCase.
using CaseForces = std::array<SectionForces, LoadCasesInRunOrder.size()>;

// The case as the frame's mirror image about mid-span would carry it: section s takes the
// forces of section 9 - s; M and N keep their sign and Q changes it (a clockwise turn of the
// cut-off part becomes an anticlockwise one in the mirror).
SectionForces MirrorForces(const SectionForces& f);

// Every value with the opposite sign: the braking force acting the other way.
SectionForces NegateForces(const SectionForces& f);

DesignLoadForces BuildDesignLoadForces(const CaseForces& cases);
