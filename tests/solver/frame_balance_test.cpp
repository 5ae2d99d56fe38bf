#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/solver/solver_test_frame.h"

// Frames with positive, zero and negative axis offset, stiff and slender members, odd values.
static std::vector<FrameInput> Frames() {
  std::vector<FrameInput> frames = {ExampleFrame()};
  FrameInput a = ExampleFrame();
  a.Hl = 8.5, a.Hu = 3.7, a.bl = 0.6, a.bu = 0.6, a.Il = 3.3, a.Iu = 0.9, a.Ig = 4.1, a.L = 18;
  a.qr = 2.35, a.qs = 1.8, a.Fw = 4.4, a.qw = 0.73, a.T = 13.1;
  frames.push_back(a);
  FrameInput b = ExampleFrame();
  b.Hl = 12.3, b.Hu = 5.1, b.bl = 0.4, b.bu = 0.7, b.Il = 17, b.Iu = 1.3, b.Ig = 22, b.L = 30;
  b.qr = 23.4, b.qs = 11.7, b.Fw = 21.9, b.qw = 3.3, b.T = 41;
  frames.push_back(b);
  FrameInput c = ExampleFrame();
  c.Hl = 6.75, c.Hu = 2.2, c.bl = 1.25, c.bu = 0.45, c.Il = 0.013, c.Iu = 0.0021, c.Ig = 0.04;
  c.L = 36, c.qr = 7.9, c.qs = 19.1, c.Fw = 3.1, c.qw = 6.2, c.T = 2.6;
  frames.push_back(c);
  return frames;
}

static double Largest(const PerSection& v) {
  double m = 0;
  for (int s = 1; s <= SectionCount; ++s) m = std::max(m, std::fabs(v[s]));
  return m;
}

// Each coefficient pairs the same ordinates as its transpose, and multiplying by 4 is exact.
TEST(FrameBalance, CoefficientBlockIsExactlySymmetric) {
  for (const FrameInput& in : Frames()) {
    const CanonicalSystem g = RunCase(in, LoadCase::SelfWeight).Formed;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(g.G[i][j], g.G[j][i]) << i << "," << j;
  }
}

// A roof load is its own mirror image, so the antisymmetric redundant vanishes and the results
// mirror about mid-span.
TEST(FrameBalance, RoofCasesGiveMirrorResults) {
  for (const FrameInput& in : Frames()) {
    for (LoadCase c : {LoadCase::SelfWeight, LoadCase::Snow}) {
      const CaseSolution r = RunCase(in, c);
      ASSERT_TRUE(r.Solved);
      const SectionForces& f = r.Forces;
      const double q = c == LoadCase::SelfWeight ? in.qr : in.qs;
      EXPECT_NEAR(r.Used.X[1], 0, 1e-9 * q * in.L);
      const double tm = 1e-9 * Largest(f.M), tq = 1e-9 * q * in.L;
      for (int s = 1; s <= 4; ++s) {
        EXPECT_NEAR(f.M[s], f.M[9 - s], tm) << s;
        EXPECT_NEAR(f.N[s], f.N[9 - s], tq) << s;
        EXPECT_NEAR(f.Q[s], -f.Q[9 - s], tq) << s;
      }
    }
  }
}

// The two bases take the whole applied horizontal load: the factored wind on both columns, or
// -T of the crane.
TEST(FrameBalance, BaseShearsBalanceHorizontalLoad) {
  for (const FrameInput& in : Frames()) {
    const CaseSolution wind = RunCase(in, LoadCase::Wind);
    ASSERT_TRUE(wind.Solved);
    const double total = 0.8 * in.Fw + 0.6 * in.Fw + (0.8 * in.qw + 0.6 * in.qw) * (in.Hl + in.Hu);
    EXPECT_NEAR(wind.Forces.Q[1] + wind.Forces.Q[8], total, 1e-9 * total);

    const CaseSolution crane = RunCase(in, LoadCase::CraneHorizontal);
    ASSERT_TRUE(crane.Solved);
    const SectionForces& f = crane.Forces;
    EXPECT_NEAR(f.Q[1] + f.Q[8], -in.T, 1e-9 * in.T);
    EXPECT_NEAR(f.Q[1], f.Q[3] - in.T, 1e-9 * in.T);
  }
}
