#pragma once

#include "solver/canonical_system.h"
#include "solver/equation_solver.h"
#include "solver/section_forces.h"
#include "tests/support/example_frame.h"

// One load case as the run takes it, from a fresh model.
struct SolvedCase {
  CanonicalSystem Formed;  // before the solve
  bool Solved = false;
  Redundants X;
  SectionForces Forces;
};

inline SolvedCase RunCase(const FrameInput& in, LoadCase c) {
  const ElementTable table = BuildElementTable(in);
  const UnitStates units = BuildUnitStates(in, table);
  LoadState load;
  BuildLoadState(c, in, table, load);
  SolvedCase r;
  FormCanonicalSystem(table, units, load, r.Formed);
  CanonicalSystem g = r.Formed;
  r.Solved = SolveCanonicalSystem(g, r.X);
  r.Forces = ComputeSectionForces(r.X, units, load);
  return r;
}
