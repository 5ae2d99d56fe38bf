#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/solver/solver_test_frame.h"

// The frame of the element-table example: L = 24, Hl = 10, Il = 1, Hu = 4, Iu = 0.2, Ig = 2,
// e = 0.25.
static FrameInput TableExample() {
  FrameInput in = ExampleFrame();
  in.Il = 1;
  in.Iu = 0.2;
  in.Ig = 2;
  return in;
}

static CanonicalSystem Form(const FrameInput& in, const LoadState& load) {
  const ElementTable table = BuildElementTable(in);
  CanonicalSystem g;
  FormCanonicalSystem(table, BuildUnitStates(in, table), load, g);
  return g;
}

TEST(CanonicalSystem, HandCheckedCoefficients) {
  const FrameInput in = TableExample();
  const CanonicalSystem g = Form(in, LoadState{});
  EXPECT_EQ(g.RedundantCount, 3);
  EXPECT_NEAR(g.G[2][3], -260.000002, 5e-7);
  EXPECT_NEAR(g.G[3][2], -260.000002, 5e-7);
  EXPECT_NEAR(g.G[3][3], 72.0000005, 5e-8);
  EXPECT_EQ(g.G[1][2], 0);
  EXPECT_EQ(g.G[2][1], 0);
  EXPECT_LT(std::fabs(g.G[1][3]), 1e-13);
  // Each of the eight elements under X3 adds Length/EJ.
  const double e = 0.25;
  EXPECT_NEAR(g.G[3][3], 2 * (in.Hl / in.Il + e / 1000000 + in.Hu / in.Iu + (in.L / 2) / in.Ig),
              1e-12);
  // No load, no free terms.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(g.G[i][4], 0);
}

// A load diagram equal to X3's unit diagram pairs exactly the same products, so the free
// column is the negated third column and X3 = -1 solves the system.
TEST(CanonicalSystem, LoadShapedLikeX3) {
  const FrameInput in = ExampleFrame();
  LoadState load;
  for (int k : {1, 2, 4, 5, 6, 7, 8, 10}) load.ElementMoments[k] = {1, 1, 1};
  CanonicalSystem g = Form(in, load);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(g.G[i][4], -g.G[i][3]);
  Redundants x;
  ASSERT_TRUE(SolveCanonicalSystem(g, x));
  EXPECT_NEAR(x.X[1], 0, 1e-12);
  EXPECT_NEAR(x.X[2], 0, 1e-12);
  EXPECT_NEAR(x.X[3], -1, 1e-12);
}

// The solver leaves the matrix reduced; forming again must rebuild every entry it uses.
TEST(CanonicalSystem, FormingOverwritesPreviousMatrix) {
  const FrameInput in = ExampleFrame();
  const ElementTable table = BuildElementTable(in);
  const UnitStates units = BuildUnitStates(in, table);
  LoadState load;
  BuildLoadState(LoadCase::Wind, in, table, load);
  CanonicalSystem fresh, dirty;
  for (auto& row : dirty.G) row.fill(std::numeric_limits<double>::quiet_NaN());
  dirty.RedundantCount = 7;
  FormCanonicalSystem(table, units, load, fresh);
  FormCanonicalSystem(table, units, load, dirty);
  EXPECT_EQ(dirty.RedundantCount, 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(dirty.G[i][j], fresh.G[i][j]) << i << "," << j;
}
