#pragma once

#include "tests/support/computed_run.h"
#include "tests/support/example_frame.h"

// The example frame with its upper column parts wider than the lower ones: e = -0.25, so the
// upper part's axis stands inward of the lower part's.
inline FrameInput NarrowStepFrame() {
  FrameInput in = ExampleFrame();
  in.bu = 1.5;
  return in;
}
