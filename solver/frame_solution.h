#pragma once

#include <vector>

#include "loads/load_state.h"
#include "model/element_table.h"
#include "model/frame_input.h"
#include "model/unit_states.h"
#include "solver/canonical_system.h"
#include "solver/equation_solver.h"
#include "solver/section_forces.h"

// What the force method found for one load case.
struct CaseSolution {
  LoadCase Case;
  LoadState Load;          // the basic system under the case's loads
  CanonicalSystem Formed;  // as formed, before elimination
  bool Solved = false;
  Redundants Used;          // the redundants the section forces were computed with
  ElementDiagrams Moments;  // the final bending-moment diagram of every element
  SectionForces Forces;
};

// The whole solution of a frame: its model and the five load cases in run order.
struct FrameSolution {
  ElementTable Table;
  UnitStates Units;
  std::vector<CaseSolution> Cases;
};

// Solves every load case of `in`. A case whose equations have no solution keeps the
// redundants of the last case solved before it (zero before the first) and computes its
// diagram and forces with them, as the report prints them.
FrameSolution SolveFrame(const FrameInput& in);

// The same over an element table of the caller's, such as one with stiffer links.
FrameSolution SolveFrameOver(const FrameInput& in, const ElementTable& table);
