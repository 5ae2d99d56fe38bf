#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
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

// Frames whose moments of inertia are drawn apart, each from 1e-3 to 1e12 (a unit of its
// own for each member, as a student who mixes units types them): the equations are then
// ill-conditioned and the final diagram a sum of large terms that cancel almost completely.
// The draw is the engine's raw output, the same on every platform.
inline std::vector<FrameInput> IllConditionedFrames(int count) {
  std::mt19937_64 random(23);
  const auto uniform = [&] { return static_cast<double>(random() >> 11) * 0x1p-53; };
  const auto between = [&](double low, double high) { return low + (high - low) * uniform(); };
  std::vector<FrameInput> frames;
  for (int n = 0; n < count; ++n) {
    FrameInput in = ExampleFrame();
    in.Hl = between(6, 16);
    in.Hu = between(3, 7);
    in.bl = between(0.45, 1.5);
    in.bu = in.bl * between(0.3, 1.2);
    in.L = between(12, 36);
    for (double FrameInput::*i : {&FrameInput::Il, &FrameInput::Iu, &FrameInput::Ig})
      in.*i = std::pow(10.0, between(-3, 12));
    frames.push_back(in);
  }
  return frames;
}

// Index 1..3 of the largest magnitude of f(i).
inline int Heaviest(const std::function<double(int)>& f) {
  int heaviest = 1;
  for (int i = 2; i <= 3; ++i)
    if (std::fabs(f(i)) > std::fabs(f(heaviest))) heaviest = i;
  return heaviest;
}

// Spoils of the quantity that weighs most in its check: the largest diagonal coefficient, the
// largest free term, the redundant that moves the deformation check most, a load.
inline std::vector<Spoil> WeightySpoils() {
  const SpoilAction diagonal = [](const FrameInput& in, FrameSolution& run, std::size_t c) {
    const auto& G = run.Cases[c].Formed.G;
    const int i = Heaviest([&](int k) { return G[k][k]; });
    ScaleFormed(i, i, 1.001)(in, run, c);
  };
  const SpoilAction freeTerm = [](const FrameInput& in, FrameSolution& run, std::size_t c) {
    const auto& G = run.Cases[c].Formed.G;
    ScaleFormed(Heaviest([&](int k) { return G[k][4]; }), 4, 1.001)(in, run, c);
  };
  // A change of Xi moves S(M*Ms/EJ) by its change times S(Mi*Ms/EJ) = di1 + di2 + di3: the
  // redundant whose term there is largest.
  const SpoilAction redundant = [](const FrameInput& in, FrameSolution& run, std::size_t c) {
    const CaseSolution& r = run.Cases[c];
    const auto& G = r.Formed.G;
    ChangeRedundant(Heaviest([&](int i) { return r.Used.X[i] * ((G[i][1] + G[i][2]) + G[i][3]); }),
                    1.001, 0)(in, run, c);
  };
  return {
      {"the largest diagonal coefficient", 0, diagonal, &CaseCheckFigures::Universal},
      {"the largest free term", 2, freeTerm, &CaseCheckFigures::Column},
      {"the heaviest redundant, self-weight", 0, redundant, nullptr},
      {"the heaviest redundant, braking", 4, redundant, nullptr},
      {"the distributed wind left out", 2, LeaveOut(&FrameInput::qw),
       &CaseCheckFigures::Horizontal},
      {"Dmin left out", 3, LeaveOut(&FrameInput::Dmin), &CaseCheckFigures::Vertical},
  };
}
