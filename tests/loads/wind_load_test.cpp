#include <cmath>

#include "tests/loads/load_test_frame.h"

// The factored loads 8, 2, 6 and 1.5 round to exact values, so the example is exact.
TEST(WindLoad, HandCheckedFrame) {
  const LoadState s = Build(LoadCase::Wind, ExampleFrame());
  ExpectOrdinates(s.ElementMoments[1], -308, -153, -48);
  ExpectOrdinates(s.ElementMoments[2], -48, -48, -48);
  ExpectOrdinates(s.ElementMoments[4], -48, -20, 0);
  ExpectOrdinates(s.ElementMoments[10], 231, 114.75, 36);
  ExpectOrdinates(s.ElementMoments[8], 36, 36, 36);
  ExpectOrdinates(s.ElementMoments[7], 36, 15, 0);
  for (int k : {3, 5, 6, 9}) ExpectOrdinates(s.ElementMoments[k], 0, 0, 0);
  ExpectSections(s.SectionQ, {0, 36, 16, 16, 8, 6, 12, 12, 27});
  ExpectSections(s.SectionN, {});
}

// The passive column sees 0.6/0.8 of the active column's loads: its moments are -0.75 and its
// shears 0.75 times the mirror values on the windward side.
TEST(WindLoad, LeewardColumnIsScaledMirror) {
  FrameInput in = ExampleFrame();
  in.Hl = 11.3;
  in.Hu = 3.9;
  in.Fw = 7.3;
  in.qw = 1.9;
  const LoadState s = Build(LoadCase::Wind, in);
  const int mirror[][2] = {{1, 10}, {2, 8}, {4, 7}};
  for (const auto& m : mirror) {
    const MomentOrdinates& l = s.ElementMoments[m[0]];
    const MomentOrdinates& r = s.ElementMoments[m[1]];
    EXPECT_NEAR(r.MStart, -0.75 * l.MStart, 1e-12 * std::fabs(l.MStart));
    EXPECT_NEAR(r.MMid, -0.75 * l.MMid, 1e-12 * std::fabs(l.MMid));
    EXPECT_NEAR(r.MEnd, -0.75 * l.MEnd, 1e-12 * std::fabs(l.MEnd));
  }
  for (int sec = 1; sec <= 4; ++sec)
    EXPECT_NEAR(s.SectionQ[9 - sec], 0.75 * s.SectionQ[sec], 1e-12 * s.SectionQ[sec]);
  EXPECT_EQ(s.SectionQ[2], s.SectionQ[3]);
  EXPECT_EQ(s.SectionQ[6], s.SectionQ[7]);
  EXPECT_EQ(s.ElementMoments[4].MEnd, 0);
  EXPECT_EQ(s.ElementMoments[7].MEnd, 0);
}
