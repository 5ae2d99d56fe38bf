#pragma once

#include "loads/load_state.h"

// Wind from the left, active on the left column and passive on the right: writes the nonzero
// entries into a state that BuildLoadState has just zeroed.
void SetWindState(const FrameInput& in, LoadState& state);
