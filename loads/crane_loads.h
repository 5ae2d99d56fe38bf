#pragma once

#include "loads/load_state.h"

// The vertical crane pressures on the two consoles and the horizontal crane force on the left
// column: each writes the nonzero entries into a state that BuildLoadState has just zeroed.
void SetCraneVerticalState(const FrameInput& in, const ElementTable& table, LoadState& state);
void SetCraneHorizontalState(const FrameInput& in, LoadState& state);
