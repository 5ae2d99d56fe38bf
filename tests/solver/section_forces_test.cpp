#include <gtest/gtest.h>

#include "tests/solver/solver_test_frame.h"

static void ExpectRow(const PerSection& actual, const PerSection& expected, const char* row) {
  for (int s = 1; s <= SectionCount; ++s)
    EXPECT_NEAR(actual[s], expected[s], 0.0005) << row << "(" << s << ")";
}

TEST(SectionForces, SelfWeightWholeChain) {
  const SolvedCase r = RunCase(ExampleFrame(), LoadCase::SelfWeight);
  ASSERT_TRUE(r.Solved);
  EXPECT_NEAR(r.X.X[1], 0, 1e-9);
  EXPECT_NEAR(r.X.X[2], -36.947325, 5e-7);
  EXPECT_NEAR(r.X.X[3], 431.334109, 5e-7);
  ExpectRow(r.Forces.M,
            {0, 228.909, -140.564, -171.189, -318.978, -318.978, -171.189, -140.564, 228.909}, "M");
  ExpectRow(r.Forces.N, {0, -120, -120, -120, -120, -120, -120, -120, -120}, "N");
  ExpectRow(r.Forces.Q, {0, -36.947, -36.947, -36.947, -36.947, 36.947, 36.947, 36.947, 36.947},
            "Q");
}

TEST(SectionForces, CraneVerticalWholeChain) {
  const FrameInput in = ExampleFrame();
  const SolvedCase r = RunCase(in, LoadCase::CraneVertical);
  ASSERT_TRUE(r.Solved);
  EXPECT_NEAR(r.X.X[1], 0.299913, 5e-7);
  EXPECT_NEAR(r.X.X[2], -2.716841, 5e-7);
  EXPECT_NEAR(r.X.X[3], -1.138377, 5e-7);
  const SectionForces& f = r.Forces;
  ExpectRow(f.M, {0, 0.496, -26.672, 13.403, 2.536, -4.812, 6.055, -9.870, 17.298}, "M");
  ExpectRow(f.N, {0, -99.700, -99.700, 0.300, 0.300, -0.300, -0.300, -40.300, -40.300}, "N");
  ExpectRow(f.Q, {0, -2.717, -2.717, -2.717, -2.717, 2.717, 2.717, 2.717, 2.717}, "Q");
  // The steps add the console moments and X1 on the axis offset; the column tops carry the
  // girder-end moments.
  const double X1 = r.X.X[1], X3 = r.X.X[3], e = 0.25;
  EXPECT_NEAR(f.M[3] - f.M[2], 40.075, 0.0005);
  EXPECT_NEAR(f.M[3] - f.M[2], in.Dmax * 0.4 + X1 * e, 1e-9);
  EXPECT_NEAR(f.M[6] - f.M[7], 15.925, 0.0005);
  EXPECT_NEAR(f.M[6] - f.M[7], in.Dmin * 0.4 - X1 * e, 1e-9);
  EXPECT_NEAR(f.M[4], X1 * (in.L / 2 + e) + X3, 1e-9);
  EXPECT_NEAR(f.M[5], -X1 * (in.L / 2 + e) + X3, 1e-9);
}

TEST(SectionForces, WindBaseShears) {
  const SolvedCase r = RunCase(ExampleFrame(), LoadCase::Wind);
  ASSERT_TRUE(r.Solved);
  EXPECT_NEAR(r.Forces.Q[1], 33.623, 0.0005);
  EXPECT_NEAR(r.Forces.Q[8], 29.377, 0.0005);
}

// The left lower column carries the upper column's shear minus T.
TEST(SectionForces, CraneHorizontalShears) {
  const SolvedCase r = RunCase(ExampleFrame(), LoadCase::CraneHorizontal);
  ASSERT_TRUE(r.Solved);
  ExpectRow(r.Forces.Q, {0, -6.933, -6.933, 3.067, 3.067, -3.067, -3.067, -3.067, -3.067}, "Q");
}

// Before any case is solved the redundants are zero and the load state comes through as is.
TEST(SectionForces, ZeroRedundantsGiveTheLoadState) {
  const FrameInput in = ExampleFrame();
  const ElementTable table = BuildElementTable(in);
  LoadState load;
  BuildLoadState(LoadCase::Wind, in, table, load);
  const SectionForces f = ComputeSectionForces(Redundants{}, BuildUnitStates(in, table), load);
  const double m[] = {0, -308, -48, -48, 0, 0, 36, 36, 231};
  for (int s = 1; s <= SectionCount; ++s) {
    EXPECT_EQ(f.M[s], m[s]) << s;
    EXPECT_EQ(f.N[s], load.SectionN[s]) << s;
    EXPECT_EQ(f.Q[s], load.SectionQ[s]) << s;
  }
}
