#include <string>
#include <vector>

#include "tests/support/inexact_frame.h"
#include "tests/loads/load_test_frame.h"
#include "tests/support/same_bits.h"

// The report prints the last digits, so every value of a load state must carry exactly the
// roundings of its formula. The expected states below are written out from the formulas of
// each case, in their order of operations, on frames with inexact inputs; every one of the 46
// values is compared bit for bit, the zeros included.

static void ExpectState(const LoadState& actual, const LoadState& expected) {
  for (int k = 1; k <= ElementCount; ++k) {
    const MomentOrdinates &a = actual.ElementMoments[k], &x = expected.ElementMoments[k];
    EXPECT_TRUE(SameBits(a.MStart, x.MStart)) << "element " << k << ", start";
    EXPECT_TRUE(SameBits(a.MMid, x.MMid)) << "element " << k << ", middle";
    EXPECT_TRUE(SameBits(a.MEnd, x.MEnd)) << "element " << k << ", end";
  }
  for (int s = 1; s <= SectionCount; ++s) {
    EXPECT_TRUE(SameBits(actual.SectionN[s], expected.SectionN[s])) << "N at section " << s;
    EXPECT_TRUE(SameBits(actual.SectionQ[s], expected.SectionQ[s])) << "Q at section " << s;
  }
}

// The inexact frame, and one with a wider upper column part (negative axis offset e) whose
// values also change bits under a rewritten bracket such as a (a/2 - e).
static std::vector<FrameInput> InexactFrames() {
  FrameInput wider = InexactFrame();
  wider.bl = 0.41;
  wider.bu = 0.93;
  wider.L = 15.1;
  wider.qr = 4.3;
  wider.qs = 2.9;
  return {InexactFrame(), wider};
}

// The arm a is formed afresh as (L/2) + e; each ordinate is (-q) times its bracket.
TEST(RoofLoad, StateRoundsAsWritten) {
  for (const FrameInput& in : InexactFrames()) {
    for (const LoadCase c : {LoadCase::SelfWeight, LoadCase::Snow}) {
      SCOPED_TRACE(c == LoadCase::SelfWeight ? "self weight" : "snow");
      const double q = c == LoadCase::SelfWeight ? in.qr : in.qs;
      const double L = in.L, e = (in.bl - in.bu) / 2;
      const double a = (L / 2) + e;
      LoadState x;
      const MomentOrdinates lower = {(-q) * ((a * a) / 2 - a * e), (-q) * ((a * a) / 2 - a * e),
                                     (-q) * ((a * a) / 2 - a * e)};
      const MomentOrdinates link = {(-q) * ((a * a) / 2 - a * e),
                                    (-q) * ((a * a) / 2 - (a * e) / 2), (-q) * ((a * a) / 2)};
      const MomentOrdinates upper = {(-q) * ((a * a) / 2), (-q) * ((a * a) / 2),
                                     (-q) * ((a * a) / 2)};
      const MomentOrdinates girder = {(-q) * ((a * a) / 2), (-q) * ((a * a) / 8), 0};
      x.ElementMoments[1] = x.ElementMoments[10] = lower;
      x.ElementMoments[2] = x.ElementMoments[8] = link;
      x.ElementMoments[4] = x.ElementMoments[7] = upper;
      x.ElementMoments[5] = x.ElementMoments[6] = girder;
      for (int s = 1; s <= SectionCount; ++s) x.SectionN[s] = ((-q) * L) / 2;
      ExpectState(Build(c, in), x);
    }
  }
}

// MW(F, p, y) = F y + ((p y) y)/2 at the depths Hu + Hl, Hu + Hl/2 and Hu; the middle of the
// upper column has a form of its own, which rounds differently from MW at Hu/2. The second
// frame also shows a base shear summed as qwa Hu + qwa Hl instead of qwa (Hu + Hl).
TEST(WindLoad, StateRoundsAsWritten) {
  FrameInput other = InexactFrame();
  other.Hl = 8.7;
  other.Hu = 4.1;
  other.Fw = 4.5;
  other.qw = 4.9;
  for (const FrameInput& in : {InexactFrame(), other}) {
    const double Fwa = 0.8 * in.Fw, qwa = 0.8 * in.qw, Fwp = 0.6 * in.Fw, qwp = 0.6 * in.qw;
    const double Hl = in.Hl, Hu = in.Hu;
    const auto MW = [](double F, double p, double y) { return F * y + ((p * y) * y) / 2; };
    LoadState x;
    x.ElementMoments[1] = {-MW(Fwa, qwa, Hu + Hl), -MW(Fwa, qwa, Hu + Hl / 2), -MW(Fwa, qwa, Hu)};
    x.ElementMoments[2] = {-MW(Fwa, qwa, Hu), -MW(Fwa, qwa, Hu), -MW(Fwa, qwa, Hu)};
    x.ElementMoments[4] = {-MW(Fwa, qwa, Hu), -(Fwa * (Hu / 2) + qwa * ((((Hu / 2) * Hu) / 2) / 2)),
                           0};
    x.ElementMoments[7] = {MW(Fwp, qwp, Hu), Fwp * (Hu / 2) + qwp * ((((Hu / 2) * Hu) / 2) / 2), 0};
    x.ElementMoments[8] = {MW(Fwp, qwp, Hu), MW(Fwp, qwp, Hu), MW(Fwp, qwp, Hu)};
    x.ElementMoments[10] = {MW(Fwp, qwp, Hu + Hl), MW(Fwp, qwp, Hu + Hl / 2), MW(Fwp, qwp, Hu)};
    x.SectionQ = {0,   Fwa + qwa * (Hu + Hl), Fwa + qwa * Hu, Fwa + qwa * Hu,       Fwa,
                  Fwp, Fwp + qwp * Hu,        Fwp + qwp * Hu, Fwp + qwp * (Hu + Hl)};
    ExpectState(Build(LoadCase::Wind, in), x);
  }
}

// Each console moment is the negated pressure times ek = 0.4 bl; T acts with the arm Hl.
TEST(CraneLoads, StatesRoundAsWritten) {
  const FrameInput in = InexactFrame();
  const double ek = 0.4 * in.bl;

  LoadState vertical;
  vertical.ElementMoments[1] = {(-in.Dmax) * ek, (-in.Dmax) * ek, (-in.Dmax) * ek};
  vertical.ElementMoments[3] = {(-in.Dmax) * ek, ((-in.Dmax) * ek) / 2, 0};
  vertical.ElementMoments[9] = {(-in.Dmin) * ek, ((-in.Dmin) * ek) / 2, 0};
  vertical.ElementMoments[10] = {(-in.Dmin) * ek, (-in.Dmin) * ek, (-in.Dmin) * ek};
  vertical.SectionN = {0, -in.Dmax, -in.Dmax, 0, 0, 0, 0, -in.Dmin, -in.Dmin};
  {
    SCOPED_TRACE("vertical");
    ExpectState(Build(LoadCase::CraneVertical, in), vertical);
  }

  LoadState horizontal;
  horizontal.ElementMoments[1] = {in.T * in.Hl, (in.T * in.Hl) / 2, 0};
  horizontal.SectionQ = {0, -in.T, -in.T, 0, 0, 0, 0, 0, 0};
  {
    SCOPED_TRACE("horizontal");
    ExpectState(Build(LoadCase::CraneHorizontal, in), horizontal);
  }
}
