#include <gtest/gtest.h>

#include "tests/solver/solver_test_frame.h"
#include "tests/support/example_results.h"

static void ExpectRow(const PerSection& actual, const PerSection& expected, const char* row) {
  for (int s = 1; s <= SectionCount; ++s)
    EXPECT_NEAR(actual[s], expected[s], 0.0005) << row << "(" << s << ")";
}

static PerSection FromSection1(const std::array<double, 8>& values) {
  PerSection row{};
  for (int s = 1; s <= SectionCount; ++s) row[s] = values[s - 1];
  return row;
}

TEST(SectionForces, ExampleFrameWholeChain) {
  for (const ExampleCaseResults& t : ExampleResults) {
    const CaseSolution r = RunCase(ExampleFrame(), t.Case);
    ASSERT_TRUE(r.Solved);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(r.Used.X[i], t.X[i - 1], 5e-7) << "X" << i;
    ExpectRow(r.Forces.M, FromSection1(t.M), "M");
    ExpectRow(r.Forces.N, FromSection1(t.N), "N");
    ExpectRow(r.Forces.Q, FromSection1(t.Q), "Q");
  }
}

// The steps add the console moments and X1 on the axis offset; the column tops carry the
// girder-end moments.
TEST(SectionForces, CraneVerticalStepsAndColumnTops) {
  const FrameInput in = ExampleFrame();
  const CaseSolution r = RunCase(in, LoadCase::CraneVertical);
  ASSERT_TRUE(r.Solved);
  const SectionForces& f = r.Forces;
  const double X1 = r.Used.X[1], X3 = r.Used.X[3], e = 0.25;
  EXPECT_NEAR(f.M[3] - f.M[2], 40.075, 0.0005);
  EXPECT_NEAR(f.M[3] - f.M[2], in.Dmax * 0.4 + X1 * e, 1e-9);
  EXPECT_NEAR(f.M[6] - f.M[7], 15.925, 0.0005);
  EXPECT_NEAR(f.M[6] - f.M[7], in.Dmin * 0.4 - X1 * e, 1e-9);
  EXPECT_NEAR(f.M[4], X1 * (in.L / 2 + e) + X3, 1e-9);
  EXPECT_NEAR(f.M[5], -X1 * (in.L / 2 + e) + X3, 1e-9);
}

TEST(SectionForces, WindBaseShears) {
  const CaseSolution r = RunCase(ExampleFrame(), LoadCase::Wind);
  ASSERT_TRUE(r.Solved);
  EXPECT_NEAR(r.Forces.Q[1], ExampleWindQ1, 0.0005);
  EXPECT_NEAR(r.Forces.Q[8], ExampleWindQ8, 0.0005);
}

// The left lower column carries the upper column's shear minus T.
TEST(SectionForces, CraneHorizontalShears) {
  const CaseSolution r = RunCase(ExampleFrame(), LoadCase::CraneHorizontal);
  ASSERT_TRUE(r.Solved);
  ExpectRow(r.Forces.Q, FromSection1(ExampleCraneHorizontalQ), "Q");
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

// The final diagram is continuous at the mid-span cut, where both half-girders carry X3, and
// the section moments are its ordinates at the column element ends.
TEST(FinalMoments, MeetAtTheCutAndGiveTheSectionMoments) {
  const FrameInput in = ExampleFrame();
  const ElementTable table = BuildElementTable(in);
  const UnitStates units = BuildUnitStates(in, table);
  for (LoadCase c : LoadCasesInRunOrder) {
    const CaseSolution r = RunCase(in, c);
    LoadState load;
    BuildLoadState(c, in, table, load);
    const ElementDiagrams m = ComputeFinalMoments(r.Used, units, load);
    EXPECT_EQ(m[5].MEnd, r.Used.X[3]);
    EXPECT_EQ(m[6].MEnd, r.Used.X[3]);
    for (int s = 1; s <= SectionCount; ++s)
      EXPECT_EQ(OrdinateAt(m[SectionOrdinates[s].Element], SectionOrdinates[s].End), r.Forces.M[s]);
  }
  // Self weight: the girder's middle ordinate is X3 plus the cantilever's a*a/8 term.
  const CaseSolution r = RunCase(in, LoadCase::SelfWeight);
  LoadState load;
  BuildLoadState(LoadCase::SelfWeight, in, table, load);
  EXPECT_NEAR(ComputeFinalMoments(r.Used, units, load)[5].MMid, 431.334109 - 187.578125, 5e-7);
}
