#pragma once

#include "solver/canonical_system.h"
#include "solver/section_forces.h"

// The frame of the whole-chain examples: e = 0.25, ek = 0.4.
inline FrameInput ExampleFrame() {
  FrameInput in;
  in.Hl = 10;
  in.Il = 8;
  in.bl = 1;
  in.Hu = 4;
  in.Iu = 2;
  in.bu = 0.5;
  in.L = 24;
  in.Ig = 5;
  in.qr = 10;
  in.qs = 7;
  in.Fw = 10;
  in.qw = 2.5;
  in.Dmax = 100;
  in.Dmin = 40;
  in.T = 10;
  return in;
}

// One load case as the run takes it, from a fresh model.
struct CaseResult {
  CanonicalSystem Formed;  // before the solve
  bool Solved = false;
  Redundants X;
  SectionForces Forces;
};

inline CaseResult RunCase(const FrameInput& in, LoadCase c) {
  const ElementTable table = BuildElementTable(in);
  const UnitStates units = BuildUnitStates(in, table);
  LoadState load;
  BuildLoadState(c, in, table, load);
  CaseResult r;
  FormCanonicalSystem(table, units, load, r.Formed);
  CanonicalSystem g = r.Formed;
  r.Solved = SolveCanonicalSystem(g, r.X);
  r.Forces = ComputeSectionForces(r.X, units, load);
  return r;
}
