/*
 * Derives the ten load entries from five computed cases by mirroring and negating, which spares a
 * separate solution for each side and direction. This holds only for a frame symmetric about
 * mid-span whose forces change sign with the load.
 */
#include "combinations/design_loads.h"

std::string DesignLoadLabel(int index) {
  const DesignLoad& load = DesignLoads[index];
  std::string label = std::to_string(load.Number);
  if (load.Sign > 0) label += '+';
  if (load.Sign < 0) label += '-';
  return label;
}

SectionForces MirrorForces(const SectionForces& f) {
  SectionForces mirrored;
  for (int s = 1; s <= SectionCount; ++s) {
    // With eight sections, section 1 takes the values of 8 and section 4 those of 5. Reading from
    // `f` and writing to a separate object keeps values still needed from being overwritten.
    mirrored.M[s] = f.M[SectionCount + 1 - s];
    mirrored.N[s] = f.N[SectionCount + 1 - s];
    mirrored.Q[s] = -f.Q[SectionCount + 1 - s];
  }
  return mirrored;
}

SectionForces NegateForces(const SectionForces& f) {
  SectionForces negated;
  for (int s = 1; s <= SectionCount; ++s) {
    negated.M[s] = -f.M[s];
    negated.N[s] = -f.N[s];
    negated.Q[s] = -f.Q[s];
  }
  return negated;
}

DesignLoadForces BuildDesignLoadForces(const CaseForces& cases) {
  const auto of = [&](LoadCase c) -> const SectionForces& { return cases[static_cast<int>(c)]; };
  const SectionForces brakingLeft = of(LoadCase::CraneHorizontal);
  const SectionForces brakingRight = MirrorForces(brakingLeft);
  DesignLoadForces loads;
  loads[PermanentLoad] = of(LoadCase::SelfWeight);
  loads[SnowLoad] = of(LoadCase::Snow);
  loads[DmaxLeft] = of(LoadCase::CraneVertical);
  loads[DmaxRight] = MirrorForces(of(LoadCase::CraneVertical));
  loads[BrakingLeftPlus] = brakingLeft;
  loads[BrakingLeftMinus] = NegateForces(brakingLeft);
  // "+" on the right is the mirror of "+" on the left, so the two point opposite ways along the
  // span. Both signs are entered for each column, so this affects the labels, not the set of loads
  // tried.
  loads[BrakingRightPlus] = brakingRight;
  loads[BrakingRightMinus] = NegateForces(brakingRight);
  loads[WindFromLeft] = of(LoadCase::Wind);
  loads[WindFromRight] = MirrorForces(of(LoadCase::Wind));
  return loads;
}
