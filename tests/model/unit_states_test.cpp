#include <gtest/gtest.h>

#include <string>

#include "model/unit_states.h"
#include "tests/support/same_bits.h"

static FrameInput Frame(double Hl, double Hu, double bl, double bu, double L) {
  FrameInput in;
  in.Hl = Hl;
  in.Il = 1;
  in.bl = bl;
  in.Hu = Hu;
  in.Iu = 0.2;
  in.bu = bu;
  in.L = L;
  in.Ig = 2;
  return in;
}

static UnitStates Build(const FrameInput& in) { return BuildUnitStates(in, BuildElementTable(in)); }

static void ExpectOrdinates(const MomentOrdinates& m, double a, double b, double c,
                            const char* what) {
  EXPECT_EQ(m.MStart, a) << what;
  EXPECT_EQ(m.MMid, b) << what;
  EXPECT_EQ(m.MEnd, c) << what;
}

TEST(UnitStates, HandCheckedFrame) {
  const UnitStates u = Build(Frame(10, 4, 1, 0.5, 24));  // e = 0.25
  ExpectOrdinates(u.ElementMoments[1][1], 12, 12, 12, "X1 on 1");
  ExpectOrdinates(u.ElementMoments[2][1], 12, 12.125, 12.25, "X1 on 2");
  ExpectOrdinates(u.ElementMoments[4][1], 12.25, 12.25, 12.25, "X1 on 4");
  // The half-girder's X1 diagram uses the arm L/2 + e, not its length L/2.
  ExpectOrdinates(u.ElementMoments[5][1], 12.25, 6.125, 0, "X1 on 5");
  ExpectOrdinates(u.ElementMoments[1][2], -14, -9, -4, "X2 on 1");
  ExpectOrdinates(u.ElementMoments[2][2], -4, -4, -4, "X2 on 2");
  ExpectOrdinates(u.ElementMoments[4][2], -4, -2, 0, "X2 on 4");
}

TEST(UnitStates, ZeroOffsetGivesHalfSpanOnWholeColumn) {
  const UnitStates u = Build(Frame(7, 3, 0.8, 0.8, 18));
  for (int k : {1, 2, 4}) ExpectOrdinates(u.ElementMoments[k][1], 9, 9, 9, "left");
  for (int k : {10, 8, 7}) ExpectOrdinates(u.ElementMoments[k][1], -9, -9, -9, "right");
}

// Over frames with positive, zero and negative offset: X1 is antisymmetric, X2 and X3 are
// symmetric, the consoles carry nothing, X3 is 1 on every other element, and only X1 gives
// axial force and only X2 shear, +1 on the left column and -1 on the right.
TEST(UnitStates, SymmetryAndSectionForcesOverFrames) {
  const int mirror[] = {0, 10, 8, 9, 7, 6, 5, 4, 2, 3, 1};
  for (const FrameInput& in : {Frame(10, 4, 1, 0.5, 24), Frame(8.3, 3.1, 0.7, 0.7, 17.9),
                               Frame(12.7, 5.3, 0.45, 1.15, 30.1)}) {
    const UnitStates u = Build(in);
    for (int k = 1; k <= ElementCount; ++k) {
      const auto& here = u.ElementMoments[k];
      const auto& there = u.ElementMoments[mirror[k]];
      ExpectOrdinates(here[1], -there[1].MStart, -there[1].MMid, -there[1].MEnd, "X1 mirror");
      ExpectOrdinates(here[2], there[2].MStart, there[2].MMid, there[2].MEnd, "X2 mirror");
      const double x3 = (k == 3 || k == 9) ? 0 : 1;
      ExpectOrdinates(here[3], x3, x3, x3, "X3");
    }
    for (int k : {3, 9})
      for (int i = 1; i <= UnitStateCount; ++i)
        ExpectOrdinates(u.ElementMoments[k][i], 0, 0, 0, "console");
    for (int s = 1; s <= SectionCount; ++s) {
      const double side = s <= 4 ? 1 : -1;
      EXPECT_EQ(u.SectionN[s][1], side);
      EXPECT_EQ(u.SectionQ[s][2], side);
      for (int i : {2, 3}) EXPECT_EQ(u.SectionN[s][i], 0);
      for (int i : {1, 3}) EXPECT_EQ(u.SectionQ[s][i], 0);
    }
  }
}

// With inputs that are not short binary fractions every ordinate must carry the roundings of
// its own expression: halves and quarters divided straight from the inputs, sums left to right,
// negative entries as the negated positive expression. The second frame also changes bits when
// an ordinate is formed from the widths directly or as a sum halved afterwards.
TEST(UnitStates, OrdinatesRoundAsWritten) {
  struct Inputs {
    double L, Hl, Hu, bl, bu;
  };
  for (const Inputs f : {Inputs{23.7, 10.3, 3.9, 0.93, 0.47}, Inputs{15.1, 7.1, 2.9, 0.73, 0.37}}) {
    const double L = f.L, Hl = f.Hl, Hu = f.Hu;
    const double e = (f.bl - f.bu) / 2;
    const UnitStates u = Build(Frame(Hl, Hu, f.bl, f.bu, L));
    struct Row {
      int element, redundant;
      MomentOrdinates m;
    };
    const Row rows[] = {
        {1, 1, {L / 2, L / 2, L / 2}},
        {2, 1, {L / 2, L / 2 + e / 2, L / 2 + e}},
        {4, 1, {L / 2 + e, L / 2 + e, L / 2 + e}},
        {5, 1, {L / 2 + e, L / 4 + e / 2, 0}},
        {6, 1, {-(L / 2 + e), -(L / 4 + e / 2), 0}},
        {7, 1, {-(L / 2 + e), -(L / 2 + e), -(L / 2 + e)}},
        {8, 1, {-(L / 2), -(L / 2 + e / 2), -(L / 2 + e)}},
        {10, 1, {-(L / 2), -(L / 2), -(L / 2)}},
        {1, 2, {-(Hu + Hl), -(Hu + Hl / 2), -Hu}},
        {2, 2, {-Hu, -Hu, -Hu}},
        {4, 2, {-Hu, -(Hu / 2), 0}},
        {7, 2, {-Hu, -(Hu / 2), 0}},
        {8, 2, {-Hu, -Hu, -Hu}},
        {10, 2, {-(Hu + Hl), -(Hu + Hl / 2), -Hu}},
    };
    for (const Row& r : rows) {
      const std::string what = "L = " + std::to_string(L) + ": X" + std::to_string(r.redundant) +
                               " on element " + std::to_string(r.element);
      const MomentOrdinates& m = u.ElementMoments[r.element][r.redundant];
      EXPECT_TRUE(SameBits(m.MStart, r.m.MStart)) << what << ", start";
      EXPECT_TRUE(SameBits(m.MMid, r.m.MMid)) << what << ", middle";
      EXPECT_TRUE(SameBits(m.MEnd, r.m.MEnd)) << what << ", end";
    }
  }
}
