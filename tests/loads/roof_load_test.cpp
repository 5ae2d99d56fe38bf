#include "tests/loads/load_test_frame.h"

// Every intermediate of the example is a short binary fraction, so the ordinates are exact.
TEST(RoofLoad, HandCheckedFrame) {
  const LoadState s = Build(LoadCase::SelfWeight, ExampleFrame());
  for (int k : {1, 10}) ExpectOrdinates(s.ElementMoments[k], -719.6875, -719.6875, -719.6875);
  for (int k : {2, 8}) ExpectOrdinates(s.ElementMoments[k], -719.6875, -735, -750.3125);
  for (int k : {4, 7}) ExpectOrdinates(s.ElementMoments[k], -750.3125, -750.3125, -750.3125);
  for (int k : {5, 6}) ExpectOrdinates(s.ElementMoments[k], -750.3125, -187.578125, 0);
  for (int k : {3, 9}) ExpectOrdinates(s.ElementMoments[k], 0, 0, 0);
  ExpectSections(s.SectionN, {0, -120, -120, -120, -120, -120, -120, -120, -120});
  ExpectSections(s.SectionQ, {});
}

// Without an offset the columns and step links carry -q L^2/8 and the girder middle -q L^2/32;
// the axial force is -q L/2 whatever the offset.
TEST(RoofLoad, ClosedFormsAcrossOffsets) {
  struct Case {
    double bl, bu;
  };
  for (const Case c : {Case{0.8, 0.8}, Case{1, 0.5}, Case{0.4, 0.9}}) {
    FrameInput in = ExampleFrame();
    in.bl = c.bl;
    in.bu = c.bu;
    in.L = 18.6;
    in.qr = 3.7;
    const LoadState s = Build(LoadCase::SelfWeight, in);
    const double e = (c.bl - c.bu) / 2;
    const double q = in.qr, L = in.L;
    const double tol = 1e-12 * q * L * L;
    EXPECT_NEAR(s.ElementMoments[1].MStart, -q * (L * L / 8 - e * e / 2), tol);
    EXPECT_NEAR(s.ElementMoments[2].MMid, -q * (L * L / 8 + L * e / 4), tol);
    EXPECT_NEAR(s.ElementMoments[4].MStart, -q * (L + 2 * e) * (L + 2 * e) / 8, tol);
    EXPECT_NEAR(s.ElementMoments[5].MMid, -q * (L + 2 * e) * (L + 2 * e) / 32, tol);
    for (int k = 1; k <= SectionCount; ++k) {
      EXPECT_NEAR(s.SectionN[k], -q * L / 2, 1e-12 * q * L);
      EXPECT_EQ(s.SectionQ[k], 0);
    }
    if (e == 0) {
      const double m = s.ElementMoments[1].MStart;
      EXPECT_NEAR(m, -q * L * L / 8, tol);
      for (int k : {1, 2, 4, 7, 8, 10}) ExpectOrdinates(s.ElementMoments[k], m, m, m);
    }
  }
}

// Snow runs the same procedure with its own load: with qs = qr both states agree entry by
// entry, and a different qs scales every ordinate.
TEST(RoofLoad, SnowIsSelfWeightWithItsOwnLoad) {
  FrameInput in = ExampleFrame();
  in.qs = in.qr;
  const LoadState a = Build(LoadCase::SelfWeight, in), b = Build(LoadCase::Snow, in);
  for (int k = 1; k <= ElementCount; ++k)
    ExpectOrdinates(b.ElementMoments[k], a.ElementMoments[k].MStart, a.ElementMoments[k].MMid,
                    a.ElementMoments[k].MEnd);
  ExpectSections(b.SectionN, a.SectionN);
  ExpectSections(b.SectionQ, a.SectionQ);

  in.qs = 5;  // half of qr
  const LoadState half = Build(LoadCase::Snow, in);
  EXPECT_EQ(half.ElementMoments[1].MStart, -719.6875 / 2);
  EXPECT_EQ(half.ElementMoments[5].MMid, -187.578125 / 2);
  EXPECT_EQ(half.SectionN[8], -60);
}
