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

// Simpson's rule (weights 1, 4, 1) for the integral of a unit diagram times another diagram
// over one element, divided by its stiffness: ((A1*A2 + (4*B1)*B2) + C1*C2) * length / (6*EJ).
// Every coefficient, free term and check of the method is made of these products.
double MultiplyDiagrams(const MomentOrdinates& unit, const MomentOrdinates& other, double length,
                        double ej);

void FormCanonicalSystem(const ElementTable& table, const UnitStates& units, const LoadState& load,
                         CanonicalSystem& system);
