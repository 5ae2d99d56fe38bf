#pragma once

#include <algorithm>

#include "solver/frame_solution.h"
#include "tests/support/example_frame.h"

// Load case `c` of the whole solution of `in`.
inline CaseSolution RunCase(const FrameInput& in, LoadCase c) {
  const FrameSolution solution = SolveFrame(in);
  return *std::find_if(solution.Cases.begin(), solution.Cases.end(),
                       [c](const CaseSolution& r) { return r.Case == c; });
}
