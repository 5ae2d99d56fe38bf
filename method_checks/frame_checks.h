#pragma once

#include <span>
#include <vector>

#include "model/frame_input.h"
#include "report/trace_layout.h"
#include "solver/frame_solution.h"

// The standard checks of the force method over what a run computed. They read the states, the
// equations as formed and the final diagrams, and change nothing.

// A check holds when its relative difference is below this.
inline constexpr double CheckTolerance = 1e-6;

// Two sides, each the sum of its terms in the given order. The difference is measured against
// the sum of the absolute values of all the terms, so a side that is zero by the frame's
// geometry holds against rounding noise on the other; where every term is zero it holds.
CheckFigures CompareSides(std::span<const double> left, std::span<const double> right);

// Ms = M1 + M2 + M3, ordinate by ordinate.
ElementDiagrams BuildSummaryDiagram(const UnitStates& units);

// The checks of one load case: the universal check of its coefficients, the column check of its
// free terms, the deformation check of its final diagram (solved cases only) and the whole
// frame's equilibrium of horizontal and vertical forces.
CaseCheckFigures CheckCase(const FrameInput& in, const FrameSolution& run, const CaseSolution& r);

// CheckCase for every case of the run, in run order.
std::vector<CaseCheckFigures> CheckRun(const FrameInput& in, const FrameSolution& run);
