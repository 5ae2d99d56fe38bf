#include "loads/wind_load.h"

// Moment of a column's wind loads (F at the top, p along the height) at depth y below the top.
static double WindMoment(double F, double p, double y) { return F * y + ((p * y) * y) / 2; }

// One column's diagram; sign is -1 on the windward column (outer fibres stretched), +1 on the
// leeward one.
static void SetWindColumn(LoadState& state, int lower, int link, int upper, double sign, double F,
                          double p, double Hl, double Hu) {
  const double step = sign * WindMoment(F, p, Hu);
  state.ElementMoments[lower] = {sign * WindMoment(F, p, Hu + Hl),
                                 sign * WindMoment(F, p, Hu + Hl / 2), step};
  state.ElementMoments[link] = {step, step, step};
  state.ElementMoments[upper] = {step, sign * (F * (Hu / 2) + p * ((((Hu / 2) * Hu) / 2) / 2)), 0};
}

// Wind from the left, entered with coefficient 1: active on the left column, passive on the
// right, all loads pointing toward the right column.
void SetWindState(const FrameInput& in, LoadState& state) {
  const double Fwa = ActiveWindCoefficient * in.Fw;
  const double qwa = ActiveWindCoefficient * in.qw;
  const double Fwp = PassiveWindCoefficient * in.Fw;
  const double qwp = PassiveWindCoefficient * in.qw;
  const double Hl = in.Hl, Hu = in.Hu;

  SetWindColumn(state, 1, 2, 4, -1, Fwa, qwa, Hl, Hu);
  SetWindColumn(state, 10, 8, 7, 1, Fwp, qwp, Hl, Hu);

  // Shear is the resultant of the column's loads above the section.
  state.SectionQ[1] = Fwa + qwa * (Hu + Hl);
  state.SectionQ[2] = state.SectionQ[3] = Fwa + qwa * Hu;
  state.SectionQ[4] = Fwa;
  state.SectionQ[5] = Fwp;
  state.SectionQ[6] = state.SectionQ[7] = Fwp + qwp * Hu;
  state.SectionQ[8] = Fwp + qwp * (Hu + Hl);
}
