// The eight loads of the table: which computed case each comes from and the mirror rule.

#include <gtest/gtest.h>

#include <cmath>

#include "combinations/design_loads.h"
#include "tests/support/example_frame.h"
#include "tests/support/same_bits.h"
#include "solver/frame_solution.h"

namespace {

// Distinct values at every section, so that a wrong section or a lost sign shows.
SectionForces Numbered() {
  SectionForces f;
  for (int s = 1; s <= 8; ++s) {
    // Halves and quarters are exact in binary, so the bit-for-bit comparisons below are not
    // blurred by rounding. Section 1 holds M = 10.5 and N = -100.25, section 8 holds 80.5 and
    // -800.25.
    f.M[s] = 10 * s + 0.5;
    f.N[s] = -100 * s - 0.25;
    // The offset must not be 4.5: then -Q[9 - s] would equal Q[s], and a mirror that did nothing
    // to Q would pass. With 4.75, Q[1] is -3.75 while its mirrored value is -Q[8] = -3.25. No
    // section gets zero, so a lost sign shows everywhere.
    f.Q[s] = s - 4.75;
  }
  return f;
}

TEST(MirrorForces, SectionSTakesSectionNineMinusSWithQNegated) {
  const SectionForces f = Numbered();
  const SectionForces m = MirrorForces(f);
  // section of the mirror image, section of the case it reads
  const std::pair<int, int> pairs[] = {{1, 8}, {2, 7}, {3, 6}, {4, 5},
                                       {5, 4}, {6, 3}, {7, 2}, {8, 1}};
  for (auto [s, read] : pairs) {
    SCOPED_TRACE(s);
    EXPECT_TRUE(SameBits(m.M[s], f.M[read]));
    EXPECT_TRUE(SameBits(m.N[s], f.N[read]));
    EXPECT_TRUE(SameBits(m.Q[s], -f.Q[read]));
  }
  // Mirroring twice restores the input, since 9 - (9 - s) = s and Q is negated twice.
  const SectionForces back = MirrorForces(m);
  EXPECT_EQ(back.M, f.M);
  EXPECT_EQ(back.N, f.N);
  EXPECT_EQ(back.Q, f.Q);
}

std::vector<CaseSolution> ComputeCases(const FrameInput& in) { return SolveFrame(in).Cases; }

CaseForces ForcesOf(const std::vector<CaseSolution>& cases) {
  CaseForces forces{};
  // Forces are filed by the case's enum value, not by its position in the vector, because the
  // tests index them by LoadCase.
  for (const CaseSolution& r : cases) forces[static_cast<int>(r.Case)] = r.Forces;
  return forces;
}

// Equal to within the rounding of the solve: the mirrored halves are computed along other
// elements, so their last bits differ.
void ExpectClose(const SectionForces& a, const SectionForces& b, bool close) {
  // The tolerance is relative to the largest magnitude in a, taken over M, N and Q together, so a
  // value near zero is not held to its own tiny scale.
  double largest = 0, worst = 0;
  for (int s = 1; s <= 8; ++s)
    for (auto member : {&SectionForces::M, &SectionForces::N, &SectionForces::Q}) {
      largest = std::max(largest, std::fabs((a.*member)[s]));
      worst = std::max(worst, std::fabs((a.*member)[s] - (b.*member)[s]));
    }
  if (close)
    EXPECT_LE(worst, 1e-12 * largest);
  else
    EXPECT_GT(worst, 1e-3 * largest);
}

TEST(MirrorForces, SymmetricCasesAreTheirOwnMirrorImage) {
  const CaseForces forces = ForcesOf(ComputeCases(ExampleFrame()));
  for (LoadCase c : {LoadCase::SelfWeight, LoadCase::Snow}) {
    const SectionForces& f = forces[static_cast<int>(c)];
    ExpectClose(MirrorForces(f), f, true);
  }
  // The wind pushes the frame to one side: its mirror image is another load.
  ExpectClose(MirrorForces(forces[static_cast<int>(LoadCase::Wind)]),
              forces[static_cast<int>(LoadCase::Wind)], false);
}

TEST(DesignLoads, DmaxOnTheLeftAndOnTheRightCoincideWhenDmaxEqualsDmin) {
  FrameInput in = ExampleFrame();
  const DesignLoadForces unequal = BuildDesignLoadForces(ForcesOf(ComputeCases(in)));
  ExpectClose(unequal[DmaxLeft], unequal[DmaxRight], false);
  // The first set of loads is already built, so changing the input here affects only the second.
  // With equal crane forces the vertical crane case becomes symmetric and matches its mirror
  // image.
  in.Dmin = in.Dmax;
  const DesignLoadForces equal = BuildDesignLoadForces(ForcesOf(ComputeCases(in)));
  ExpectClose(equal[DmaxLeft], equal[DmaxRight], true);
}

TEST(DesignLoads, EachLoadComesFromItsCaseMirroredOrNegated) {
  CaseForces cases{};
  for (std::size_t c = 0; c < cases.size(); ++c) {
    cases[c] = Numbered();
    // Only M tells the cases apart: case 4 has M[1] = 4010.5, while N and Q repeat in every case.
    for (int s = 1; s <= 8; ++s) cases[c].M[s] += 1000 * static_cast<double>(c);
  }
  const auto of = [&](LoadCase c) { return cases[static_cast<int>(c)]; };
  const DesignLoadForces loads = BuildDesignLoadForces(cases);
  struct Expected {
    DesignLoadIndex Load;
    SectionForces Forces;
  };
  const Expected table[] = {
      {PermanentLoad, of(LoadCase::SelfWeight)},
      {SnowLoad, of(LoadCase::Snow)},
      {DmaxLeft, of(LoadCase::CraneVertical)},
      {DmaxRight, MirrorForces(of(LoadCase::CraneVertical))},
      {BrakingLeftPlus, of(LoadCase::CraneHorizontal)},
      {BrakingLeftMinus, NegateForces(of(LoadCase::CraneHorizontal))},
      {BrakingRightPlus, MirrorForces(of(LoadCase::CraneHorizontal))},
      {BrakingRightMinus, NegateForces(MirrorForces(of(LoadCase::CraneHorizontal)))},
      {WindFromLeft, of(LoadCase::Wind)},
      {WindFromRight, MirrorForces(of(LoadCase::Wind))},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(DesignLoadLabel(e.Load));
    EXPECT_EQ(loads[e.Load].M, e.Forces.M);
    EXPECT_EQ(loads[e.Load].N, e.Forces.N);
    EXPECT_EQ(loads[e.Load].Q, e.Forces.Q);
  }
  // The negated load really changes every sign.
  EXPECT_TRUE(SameBits(loads[BrakingLeftMinus].M[1], -1000 * 4 - 10.5));
  // The expected numbers are written out because the table above builds its negated rows with
  // NegateForces itself. Q[1] is 1 - 4.75 = -3.75 before negation.
  EXPECT_TRUE(SameBits(loads[BrakingLeftMinus].Q[1], 3.75));
}

TEST(DesignLoads, LabelsNameTheLoadAndTheBrakingDirection) {
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < DesignLoads.size(); ++i)
    labels.push_back(DesignLoadLabel(static_cast<int>(i)));
  // The order follows the load indices. Ten entries carry eight numbers, as 5 and 6 each appear
  // with both braking signs.
  EXPECT_EQ(labels,
            (std::vector<std::string>{"1", "2", "3", "4", "5+", "5-", "6+", "6-", "7", "8"}));
}

}  // namespace
