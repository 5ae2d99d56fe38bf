#pragma once

#include <string>
#include <vector>

#include "tests/support/example_frame.h"
#include "ui/run/run.h"

// A run that wrote its report, computed in memory.
inline RunOutcome ComputedRun(const FrameInput& in) {
  RunOutcome outcome;
  outcome.End = RunEnd::ReportWritten;
  outcome.Input = in;
  ReportFile report;
  std::vector<std::string> surfaceLines;
  outcome.Results = ComputeReport(in, report, surfaceLines);
  return outcome;
}

// The example frame with its upper column parts wider than the lower ones: e = -0.25, so the
// upper part's axis stands inward of the lower part's.
inline FrameInput NarrowStepFrame() {
  FrameInput in = ExampleFrame();
  in.bu = 1.5;
  return in;
}
