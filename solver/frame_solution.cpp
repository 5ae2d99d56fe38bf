/*
 * Runs the force method: the element table and unit states are built once and shared, then each
 * load case forms its equations, solves them and superposes the result into moments and section
 * forces.
 */
#include "solver/frame_solution.h"

FrameSolution SolveFrame(const FrameInput& in) { return SolveFrameOver(in, BuildElementTable(in)); }

FrameSolution SolveFrameOver(const FrameInput& in, const ElementTable& table) {
  FrameSolution solution;
  solution.Cases.reserve(LoadCasesInRunOrder.size());
  solution.Table = table;
  solution.Units = BuildUnitStates(in, solution.Table);
  Redundants x;  // zero for the first case; a failed solve leaves the last solved ones
  for (LoadCase c : LoadCasesInRunOrder) {
    CaseSolution& r = solution.Cases.emplace_back();
    r.Case = c;
    BuildLoadState(c, in, solution.Table, r.Load);
    FormCanonicalSystem(solution.Table, solution.Units, r.Load, r.Formed);
    // Elimination overwrites its matrix, so it gets a copy and Formed keeps the coefficients.
    CanonicalSystem reduced = r.Formed;
    r.Solved = SolveCanonicalSystem(reduced, x);
    r.Used = x;
    r.Moments = ComputeFinalMoments(x, solution.Units, r.Load);
    r.Forces = ComputeSectionForces(x, solution.Units, r.Load);
  }
  return solution;
}
