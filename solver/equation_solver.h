#pragma once

#include <array>

#include "solver/canonical_system.h"

// Absolute bound: a pivot candidate must exceed it in magnitude.
inline constexpr double PivotThreshold = 0.000001;

struct Redundants {
  std::array<double, 4> X{};  // X[1..3]
};

// Gauss-Jordan elimination in place. Returns false when a column has no usable pivot; then
// `x` is left exactly as it was.
bool SolveCanonicalSystem(CanonicalSystem& system, Redundants& x);
