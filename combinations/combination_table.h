#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "combinations/combination_search.h"
#include "combinations/design_loads.h"
#include "solver/frame_solution.h"

// The left column's table of design forces of one run: the forces of the eight loads and, for
// each kind of combination, the combinations that govern sections 1 to 4.
struct CombinationTable {
  bool Made = false;
  std::string WhyNotMade;  // one Russian line when no table could be made
  DesignLoadForces Loads{};
  std::array<std::vector<DesignCombination>, CombinationKinds.size()> Rows;  // by kind
};

// No table when a case has no solution (its forces are not those of the frame) or when a sum
// leaves the range of doubles. `cases` are a run's five cases in run order.
CombinationTable BuildCombinationTable(std::span<const CaseSolution> cases);
