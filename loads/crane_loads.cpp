#include "loads/crane_loads.h"

// Each pressure loads its console as a cantilever and puts the console's root moment on the
// lower column below. Dmax is always on the left, Dmin on the right, as entered.
void SetCraneVerticalState(const FrameInput& in, const ElementTable& table, LoadState& state) {
  const double left = (-in.Dmax) * table.ek;
  const double right = (-in.Dmin) * table.ek;
  state.ElementMoments[1] = {left, left, left};
  state.ElementMoments[3] = {left, left / 2, 0};
  state.ElementMoments[9] = {right, right / 2, 0};
  state.ElementMoments[10] = {right, right, right};
  state.SectionN[1] = state.SectionN[2] = -in.Dmax;
  state.SectionN[7] = state.SectionN[8] = -in.Dmin;
}

// T acts at the top of the left lower column, away from the span: that column alone is loaded.
void SetCraneHorizontalState(const FrameInput& in, LoadState& state) {
  state.ElementMoments[1] = {in.T * in.Hl, (in.T * in.Hl) / 2, 0};
  state.SectionQ[1] = state.SectionQ[2] = -in.T;
}
