#include "tests/loads/load_test_frame.h"

TEST(CraneLoads, VerticalHandChecked) {
  const LoadState s = Build(LoadCase::CraneVertical, ExampleFrame());
  ExpectOrdinates(s.ElementMoments[1], -40, -40, -40);
  ExpectOrdinates(s.ElementMoments[3], -40, -20, 0);
  ExpectOrdinates(s.ElementMoments[10], -16, -16, -16);
  ExpectOrdinates(s.ElementMoments[9], -16, -8, 0);
  for (int k : {2, 4, 5, 6, 7, 8}) ExpectOrdinates(s.ElementMoments[k], 0, 0, 0);
  ExpectSections(s.SectionN, {0, -100, -100, 0, 0, 0, 0, -40, -40});
  ExpectSections(s.SectionQ, {});
}

// The entered values keep their sides even when Dmax is the smaller one, and the moments grow
// with the column width through ek = 0.4 bl while the axial forces do not.
TEST(CraneLoads, VerticalPressuresKeepTheirSides) {
  FrameInput in = ExampleFrame();
  in.Dmax = 20;
  in.Dmin = 50;
  in.bl = 2;  // ek = 0.8
  const LoadState s = Build(LoadCase::CraneVertical, in);
  EXPECT_EQ(s.ElementMoments[1].MStart, -20 * 0.8);
  EXPECT_EQ(s.ElementMoments[10].MStart, -50 * 0.8);
  ExpectSections(s.SectionN, {0, -20, -20, 0, 0, 0, 0, -50, -50});
}

TEST(CraneLoads, HorizontalHandChecked) {
  const LoadState s = Build(LoadCase::CraneHorizontal, ExampleFrame());
  ExpectOrdinates(s.ElementMoments[1], 100, 50, 0);
  for (int k = 2; k <= ElementCount; ++k) ExpectOrdinates(s.ElementMoments[k], 0, 0, 0);
  ExpectSections(s.SectionQ, {0, -10, -10, 0, 0, 0, 0, 0, 0});
  ExpectSections(s.SectionN, {});
}
