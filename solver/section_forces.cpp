/*
 * Combines the unit states, weighted by the redundants, with the load state: moments per element,
 * then N and Q per section.
 */
#include "solver/section_forces.h"

// The parentheses fix the order of the additions, and regrouping could change the last bits. With
// X = 2, -1, 3, unit ordinates 4, 5, 1 and a load ordinate of 10: 8 - 5 = 3, then 6, then 16.
static double Superpose(const Redundants& x, double m1, double m2, double m3, double mp) {
  return ((x.X[1] * m1 + x.X[2] * m2) + x.X[3] * m3) + mp;
}

ElementDiagrams ComputeFinalMoments(const Redundants& x, const UnitStates& units,
                                    const LoadState& load) {
  ElementDiagrams final{};
  for (int k = 1; k <= ElementCount; ++k) {
    const auto& u = units.ElementMoments[k];
    const MomentOrdinates& p = load.ElementMoments[k];
    final[k].MStart = Superpose(x, u[1].MStart, u[2].MStart, u[3].MStart, p.MStart);
    final[k].MMid = Superpose(x, u[1].MMid, u[2].MMid, u[3].MMid, p.MMid);
    final[k].MEnd = Superpose(x, u[1].MEnd, u[2].MEnd, u[3].MEnd, p.MEnd);
  }
  return final;
}

// N and Q are X1*S1 + X2*S2 + X3*S3 + SP, summed in that order.
SectionForces ComputeSectionForces(const Redundants& x, const UnitStates& units,
                                   const LoadState& load) {
  SectionForces f;
  const ElementDiagrams moments = ComputeFinalMoments(x, units, load);
  for (int s = 1; s <= SectionCount; ++s) {
    const auto [element, end] = SectionOrdinates[s];
    f.M[s] = OrdinateAt(moments[element], end);
  }
  for (int s = 1; s <= SectionCount; ++s) {
    for (int i = 1; i <= UnitStateCount; ++i) {
      f.N[s] = f.N[s] + x.X[i] * units.SectionN[s][i];
      f.Q[s] = f.Q[s] + x.X[i] * units.SectionQ[s][i];
    }
    // The load term joins last, as in Superpose; the sums before it start from the zeros
    // SectionForces is initialised with.
    f.N[s] = f.N[s] + load.SectionN[s];
    f.Q[s] = f.Q[s] + load.SectionQ[s];
  }
  return f;
}
