#pragma once

#include <span>
#include <string>
#include <vector>

#include "combinations/combination_search.h"
#include "combinations/design_loads.h"
#include "solver/frame_solution.h"

// The left column's table of design forces of one run: the forces of the eight loads, for
// each kind of combination of the code the combinations that govern sections 1 to 4, and
// the governing forces across the kinds.
struct CombinationTable {
  bool Made = false;
  std::string WhyNotMade;  // one Russian line when no table could be made
  CombinationRules Rules;
  double LowerWidth = 0;  // bl, the distance between the branches taken for the bolts
  DesignLoadForces Loads{};
  std::vector<CombinationKind> Kinds;
  std::vector<std::vector<DesignCombination>> Rows;  // by kind, as Kinds
  std::vector<GoverningForces> Governing;
};

// No table when a case has no solution (its forces are not those of the frame) or when a sum
// leaves the range of doubles. `cases` are a run's five cases in run order, `lowerWidth` its
// bl.
CombinationTable BuildCombinationTable(std::span<const CaseSolution> cases, double lowerWidth,
                                       const CombinationRules& rules);
