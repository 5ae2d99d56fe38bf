#include "solver/section_forces.h"

// Each value is X1*S1 + X2*S2 + X3*S3 + SP, summed in that order.
SectionForces ComputeSectionForces(const Redundants& x, const UnitStates& units,
                                   const LoadState& load) {
  SectionForces f;
  for (int s = 1; s <= SectionCount; ++s) {
    const auto [element, end] = SectionOrdinates[s];
    const auto& u = units.ElementMoments[element];
    f.M[s] = ((x.X[1] * OrdinateAt(u[1], end) + x.X[2] * OrdinateAt(u[2], end)) +
              x.X[3] * OrdinateAt(u[3], end)) +
             OrdinateAt(load.ElementMoments[element], end);
  }
  for (int s = 1; s <= SectionCount; ++s) {
    for (int i = 1; i <= UnitStateCount; ++i) {
      f.N[s] = f.N[s] + x.X[i] * units.SectionN[s][i];
      f.Q[s] = f.Q[s] + x.X[i] * units.SectionQ[s][i];
    }
    f.N[s] = f.N[s] + load.SectionN[s];
    f.Q[s] = f.Q[s] + load.SectionQ[s];
  }
  return f;
}
