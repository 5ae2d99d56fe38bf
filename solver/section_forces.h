#pragma once

#include "loads/load_state.h"
#include "model/element_table.h"
#include "model/unit_states.h"
#include "solver/equation_solver.h"

// Final M, N, Q at sections 1..8 (index 0 is storage only).
struct SectionForces {
  PerSection M{};
  PerSection N{};
  PerSection Q{};
};

// The final bending-moment diagram: every ordinate of every element, superposed as
// X1*M1 + X2*M2 + X3*M3 + MP in that order.
ElementDiagrams ComputeFinalMoments(const Redundants& x, const UnitStates& units,
                                    const LoadState& load);

// M at a section is the ordinate of the final diagram at its element end, so the two agree
// bit for bit.
SectionForces ComputeSectionForces(const Redundants& x, const UnitStates& units,
                                   const LoadState& load);
