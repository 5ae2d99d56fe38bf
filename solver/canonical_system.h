#pragma once

#include <array>

#include "loads/load_state.h"
#include "model/element_table.h"
#include "model/unit_states.h"

// Augmented matrix of the canonical equations, rows 1..3, columns 1..4 (row and column 0 are
// storage only): G(i, j) = delta_ij for j = 1..3, G(i, 4) = -Delta_iP.
struct CanonicalSystem {
  int RedundantCount = 0;
  std::array<std::array<double, 5>, 4> G{};
};

void FormCanonicalSystem(const ElementTable& table, const UnitStates& units,
                         const LoadState& load, CanonicalSystem& system);
