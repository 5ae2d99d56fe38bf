#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "method_checks/frame_checks.h"
#include "tests/support/computed_run.h"
#include "tests/support/example_frame.h"
#include "ui/run/run.h"

// Members so stiff that no coefficient reaches the pivot threshold: no case has a solution.
inline FrameInput StiffFrame() {
  FrameInput in = ExampleFrame();
  in.Il = in.Iu = in.Ig = 1e12;
  in.bu = 0.999;
  return in;
}

// Spoils one quantity of case `c` of a computed run.
using SpoilAction = std::function<void(const FrameInput& in, FrameSolution& run, std::size_t c)>;

// One quantity spoiled on purpose: the check that watches it fails, the others still hold.
struct Spoil {
  const char* Title;
  std::size_t Case;
  SpoilAction Apply;
  CheckFigures CaseCheckFigures::*Fails;  // null for the deformation check
};

// An entry of the equations as formed, scaled.
inline SpoilAction ScaleFormed(int i, int j, double factor) {
  return [=](const FrameInput&, FrameSolution& run, std::size_t c) {
    run.Cases[c].Formed.G[i][j] *= factor;
  };
}

// A redundant changed, and the final diagram and forces computed with it.
inline SpoilAction ChangeRedundant(int i, double factor, double shift) {
  return [=](const FrameInput&, FrameSolution& run, std::size_t c) {
    CaseSolution& r = run.Cases[c];
    r.Used.X[i] = r.Used.X[i] * factor + shift;
    r.Moments = ComputeFinalMoments(r.Used, run.Units, r.Load);
    r.Forces = ComputeSectionForces(r.Used, run.Units, r.Load);
  };
}

// The case computed again from a basic system without `load`, as if it had been forgotten.
inline SpoilAction LeaveOut(double FrameInput::*load) {
  return [=](const FrameInput& in, FrameSolution& run, std::size_t c) {
    FrameInput without = in;
    without.*load = 0;
    // The loads leave the model and the unit states as they are.
    const FrameSolution forgotten = SolveFrame(without);
    ASSERT_TRUE(forgotten.Cases[c].Solved);
    run.Cases[c] = forgotten.Cases[c];
  };
}

inline std::vector<Spoil> Spoils() {
  return {
      {"a wrong coefficient", 0, ScaleFormed(2, 3, 1.001), &CaseCheckFigures::Universal},
      {"a wrong diagonal coefficient", 3, ScaleFormed(1, 1, 0.999), &CaseCheckFigures::Universal},
      {"a wrong free term", 2, ScaleFormed(2, 4, 1.001), &CaseCheckFigures::Column},
      {"a wrong redundant X2", 0, ChangeRedundant(2, 1.001, 0), nullptr},
      {"a wrong redundant X1", 4, ChangeRedundant(1, 1, 0.01), nullptr},
      {"the distributed wind left out", 2, LeaveOut(&FrameInput::qw),
       &CaseCheckFigures::Horizontal},
      {"the braking force left out", 4, LeaveOut(&FrameInput::T), &CaseCheckFigures::Horizontal},
      {"Dmin left out", 3, LeaveOut(&FrameInput::Dmin), &CaseCheckFigures::Vertical},
      {"the snow left out", 1, LeaveOut(&FrameInput::qs), &CaseCheckFigures::Vertical},
  };
}
