#pragma once

#include "loads/load_state.h"

// Roof self-weight or snow (q = qr or qs) on the two half-girders: writes the nonzero entries
// into a state that BuildLoadState has just zeroed.
void SetRoofState(double q, const FrameInput& in, const ElementTable& table, LoadState& state);
