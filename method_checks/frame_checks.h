#pragma once

#include <span>
#include <vector>

#include "model/frame_input.h"
#include "method_checks/trace_layout.h"
#include "solver/frame_solution.h"

// The standard checks of the force method over what a run computed. They read the states, the
// equations as formed and the final diagrams, and change nothing.

// Two sides, each the sum of its terms in the given order. The difference is measured against
// the sum of the magnitudes in `summed`: everything that was added up to make the two sides,
// down to the products the terms are themselves sums of. The rounding noise of a sum is a
// fraction of the magnitudes summed, however completely they cancel, so a side that is zero by
// the frame's geometry holds against the noise of the other; where every term is zero it holds.
CheckFigures CompareSides(std::span<const double> left, std::span<const double> right,
                          std::span<const double> summed);

// The same where the terms of both sides are all that was summed.
CheckFigures CompareSides(std::span<const double> left, std::span<const double> right);

// Ms = M1 + M2 + M3, ordinate by ordinate.
ElementDiagrams BuildSummaryDiagram(const UnitStates& units);

// The checks of one load case: the universal check of its coefficients, the column check of its
// free terms, the deformation check of its final diagram (solved cases only) and the static
// checks of its loads, the whole frame's equilibrium of horizontal and vertical forces. The
// redundants cancel from the static checks: only the deformation check sees a wrong X.
CaseCheckFigures CheckCase(const FrameInput& in, const FrameSolution& run, const CaseSolution& r);

// The force method's checks of a run: CheckCase for every case, in run order.
std::vector<CaseCheckFigures> CheckForceMethod(const FrameInput& in, const FrameSolution& run);
