#pragma once

#include <string>

#include "model/frame_input.h"
#include "solver/frame_solution.h"

// The step links and the crane consoles stand for rigid parts with EJ = RigidStiffness, in the
// unit of the moments of inertia typed. Typed in cm^4 (Il = 1500000) the columns are as stiff
// as the links and the results depend on that number. The frame is solved again in memory with
// links StifferLinks times stiffer; where a printed M, N or Q moves by more than
// LinkDifferenceShare of the largest magnitude of its row, the links were not rigid.
inline constexpr double StifferLinks = 1e6;
inline constexpr double LinkDifferenceShare = 0.005;

struct LinkStiffness {
  // The largest difference of the two solutions, in percent of the largest magnitude of its
  // row (the M, N or Q of one case), over the cases both solved.
  double LargestPercent = 0;
  bool Warns = false;
  std::string Warning;  // for the user, in one line; empty unless Warns
};

LinkStiffness CheckLinkStiffness(const FrameInput& in, const FrameSolution& solution);
