#include "loads/roof_load.h"

// The roof load q hangs on each half-girder from the upper-column axis to the cut, over the
// arm a = L/2 + e; each half is a cantilever, so both halves carry the same diagram.
void SetRoofState(double q, const FrameInput& in, const ElementTable& table, LoadState& state) {
  const double e = table.e;
  const double a = in.L / 2 + e;
  const double lower = (-q) * ((a * a) / 2 - a * e);
  const double linkMid = (-q) * ((a * a) / 2 - (a * e) / 2);
  const double top = (-q) * ((a * a) / 2);
  const double girderMid = (-q) * ((a * a) / 8);
  for (int k : {1, 10}) state.ElementMoments[k] = {lower, lower, lower};
  for (int k : {2, 8}) state.ElementMoments[k] = {lower, linkMid, top};
  for (int k : {4, 7}) state.ElementMoments[k] = {top, top, top};
  for (int k : {5, 6}) state.ElementMoments[k] = {top, girderMid, 0};
  // The columns share the whole span's load, L/2 each, not the arm a.
  for (int s = 1; s <= SectionCount; ++s) state.SectionN[s] = ((-q) * in.L) / 2;
}
