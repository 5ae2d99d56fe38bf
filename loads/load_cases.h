#pragma once

#include "loads/load_state.h"

// Each writes the nonzero entries of its case into a state that BuildLoadState has just zeroed.
void SetRoofState(double q, const FrameInput& in, const ElementTable& table, LoadState& state);
void SetWindState(const FrameInput& in, LoadState& state);
void SetCraneVerticalState(const FrameInput& in, const ElementTable& table, LoadState& state);
void SetCraneHorizontalState(const FrameInput& in, LoadState& state);
