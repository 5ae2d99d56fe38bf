#pragma once

#include "loads/load_state.h"
#include "model/element_table.h"
#include "model/unit_states.h"
#include "solver/canonical_system.h"

// Final M, N, Q at sections 1..8 (index 0 is storage only).
struct SectionForces {
  PerSection M{};
  PerSection N{};
  PerSection Q{};
};

SectionForces ComputeSectionForces(const Redundants& x, const UnitStates& units,
                                   const LoadState& load);
