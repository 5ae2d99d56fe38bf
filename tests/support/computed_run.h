#pragma once

#include <string>
#include <vector>

#include "ui/run/run.h"

// A run that wrote its report, computed in memory: what a page or a file made from a press
// receives.
inline RunOutcome ComputedRun(const FrameInput& in) {
  RunOutcome outcome;
  outcome.End = RunEnd::ReportWritten;
  outcome.Input = in;
  outcome.Solution = SolveFrame(in);
  return outcome;
}
