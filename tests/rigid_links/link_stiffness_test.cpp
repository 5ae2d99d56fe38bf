#include "rigid_links/link_stiffness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "report/number_forms.h"
#include "tests/support/computed_run.h"
#include "tests/support/example_frame.h"

static FrameInput InCentimetres(FrameInput in) {
  in.Il *= 1e6;
  in.Iu *= 1e6;
  in.Ig *= 1e6;
  return in;
}

// The example frame types its moments of inertia in relative units: its links are rigid.
TEST(LinkStiffness, ExampleFrameDoesNotWarn) {
  const FrameInput in = ExampleFrame();
  const LinkStiffness check = CheckLinkStiffness(in, ComputedRun(in).Solution);
  EXPECT_FALSE(check.Warns);
  EXPECT_TRUE(check.Warning.empty());
  EXPECT_LT(check.LargestPercent, 0.01);
}

// The same frame in cm^4: its links a million times stiffer are the example frame's links
// relative to its members, so the difference is the one between the two ordinary runs.
TEST(LinkStiffness, FrameInCentimetresWarnsWithTheLargestDifference) {
  const FrameInput in = InCentimetres(ExampleFrame());
  const FrameSolution typed = ComputedRun(in).Solution;
  const FrameSolution relative = ComputedRun(ExampleFrame()).Solution;
  EXPECT_NEAR(typed.Cases[0].Forces.M[1], 242.2, 0.05);
  EXPECT_NEAR(relative.Cases[0].Forces.M[1], 228.9, 0.05);
  double expected = 0;
  for (std::size_t c = 0; c < typed.Cases.size(); ++c)
    for (const auto row : {&SectionForces::M, &SectionForces::N, &SectionForces::Q}) {
      const PerSection& a = typed.Cases[c].Forces.*row;
      const PerSection& b = relative.Cases[c].Forces.*row;
      double largest = 0, difference = 0;
      for (int s = 1; s <= SectionCount; ++s) {
        largest = std::max(largest, std::fabs(a[s]));
        difference = std::max(difference, std::fabs(a[s] - b[s]));
      }
      if (largest >= 0.0005) expected = std::max(expected, 100 * difference / largest);
    }

  const LinkStiffness check = CheckLinkStiffness(in, typed);
  EXPECT_TRUE(check.Warns);
  EXPECT_NEAR(check.LargestPercent, expected, 1e-6 * expected);
  EXPECT_GT(check.LargestPercent, 0.5);
  const std::string percent = ApplyDigitPattern(expected, "0.0") + " %";
  EXPECT_NE(check.Warning.find("отличаются до " + percent), std::string::npos) << check.Warning;
  EXPECT_NE(check.Warning.find("Введите моменты инерции в м^4 или в относительных единицах, как в "
                               "примере: 8, 2, 5."),
            std::string::npos);
}

// A case that has no solution in the run is left out: its forces are another case's.
TEST(LinkStiffness, CasesWithoutSolutionAreNotCompared) {
  const FrameInput in = InCentimetres(ExampleFrame());
  FrameSolution run = ComputedRun(in).Solution;
  const double before = CheckLinkStiffness(in, run).LargestPercent;
  for (CaseSolution& r : run.Cases) r.Solved = false;
  const LinkStiffness check = CheckLinkStiffness(in, run);
  EXPECT_GT(before, 0.5);
  EXPECT_EQ(check.LargestPercent, 0);
  EXPECT_FALSE(check.Warns);
}
