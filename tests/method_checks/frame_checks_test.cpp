#include "method_checks/frame_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/method_checks/checks_fixture.h"
#include "tests/support/inexact_frame.h"

static const char* const CaseNames[] = {"SelfWeight", "Snow", "Wind", "CraneVertical",
                                        "CraneHorizontal"};

struct SidesCase {
  const char* Title;
  std::vector<double> Left, Right;
  double Difference, Relative;
  bool Holds;
};

// The relative size is measured against every term of both sides, not against the sides' sums.
TEST(CompareSides, MeasuresTheDifferenceAgainstEveryTerm) {
  const SidesCase cases[] = {
      {"every term zero", {0, 0}, {}, 0, 0, true},
      {"no terms at all", {}, {}, 0, 0, true},
      {"equal sides", {1.5, 2.5}, {4}, 0, 0, true},
      {"zero side against noise", {1e6, -1e6, 1e-9}, {}, 1e-9, 1e-9 / 2000000.000000001, true},
      {"just below the tolerance", {1}, {1 + 1.5e-9}, -1.5e-9, 1.5e-9 / (2 + 1.5e-9), true},
      {"just above the tolerance", {1}, {1 + 2.5e-9}, -2.5e-9, 2.5e-9 / (2 + 2.5e-9), false},
      {"opposite signs", {-3}, {3}, -6, 1, false},
  };
  for (const SidesCase& c : cases) {
    SCOPED_TRACE(c.Title);
    const CheckFigures f = CompareSides(c.Left, c.Right);
    double left = 0, right = 0;
    for (double t : c.Left) left += t;
    for (double t : c.Right) right += t;
    EXPECT_EQ(f.Left, left);
    EXPECT_EQ(f.Right, right);
    EXPECT_NEAR(f.Difference, c.Difference, 1e-15);
    EXPECT_NEAR(f.Relative, c.Relative, 1e-15);
    EXPECT_EQ(f.Holds, c.Holds);
  }
}

// A side that is the remainder of large terms cancelling is judged against those terms.
TEST(CompareSides, MeasuresAgainstEverythingSummed) {
  const std::vector<double> left = {1e-3}, summed = {1e12, -1e12, 1e-3};
  const CheckFigures noise = CompareSides(left, {}, summed);
  EXPECT_EQ(noise.Left, 1e-3);
  EXPECT_EQ(noise.Largest, 1e12);
  EXPECT_NEAR(noise.Relative, 1e-3 / (2e12 + 1e-3), 1e-28);
  EXPECT_TRUE(noise.Holds);
  EXPECT_FALSE(CompareSides(left, {}).Holds);
}

TEST(SummaryDiagram, IsTheSumOfTheThreeUnitDiagrams) {
  const FrameSolution run = ComputedRun(InexactFrame()).Solution;
  const ElementDiagrams ms = BuildSummaryDiagram(run.Units);
  for (int k = 1; k <= ElementCount; ++k) {
    const auto& u = run.Units.ElementMoments[k];
    EXPECT_EQ(ms[k].MStart, (u[1].MStart + u[2].MStart) + u[3].MStart) << k;
    EXPECT_EQ(ms[k].MMid, (u[1].MMid + u[2].MMid) + u[3].MMid) << k;
    EXPECT_EQ(ms[k].MEnd, (u[1].MEnd + u[2].MEnd) + u[3].MEnd) << k;
  }
}

static void ExpectEveryCheckHolds(const CaseCheckFigures& c) {
  EXPECT_TRUE(c.Universal.Holds) << c.Universal.Relative;
  EXPECT_TRUE(c.Column.Holds) << c.Column.Relative;
  ASSERT_TRUE(c.Deformation.has_value());
  EXPECT_TRUE(c.Deformation->Holds) << c.Deformation->Relative;
  EXPECT_TRUE(c.Horizontal.Holds) << c.Horizontal.Relative;
  EXPECT_TRUE(c.Vertical.Holds) << c.Vertical.Relative;
}

struct FrameCase {
  const char* Title;
  FrameInput Input;
};

static FrameInput WithWidths(FrameInput in, double bl, double bu) {
  in.bl = bl;
  in.bu = bu;
  return in;
}

// Positive, zero and negative axis offset, inexact inputs, slender and stiff members.
static std::vector<FrameCase> Frames() {
  FrameInput slender = InexactFrame();
  slender.Il = 0.013, slender.Iu = 0.0021, slender.Ig = 0.04, slender.L = 36;
  FrameInput stiff = InexactFrame();
  stiff.Il = 3.3e4, stiff.Iu = 9.1e3, stiff.Ig = 4.1e4, stiff.Hl = 15.4, stiff.Hu = 5.6;
  return {{"example frame, e > 0", ExampleFrame()},
          {"e = 0", WithWidths(InexactFrame(), 0.6, 0.6)},
          {"e < 0", WithWidths(InexactFrame(), 0.4, 0.7)},
          {"inexact frame", InexactFrame()},
          {"slender members", slender},
          {"stiff members", stiff}};
}

TEST(FrameChecks, EveryCheckHoldsOnEveryCaseOfSoundFrames) {
  for (const FrameCase& frame : Frames()) {
    const FrameSolution run = ComputedRun(frame.Input).Solution;
    const std::vector<CaseCheckFigures> checks = CheckForceMethod(frame.Input, run);
    ASSERT_EQ(checks.size(), 5u);
    for (std::size_t c = 0; c < checks.size(); ++c) {
      SCOPED_TRACE(std::string(frame.Title) + ", " + CaseNames[c]);
      ASSERT_TRUE(run.Cases[c].Solved);
      ExpectEveryCheckHolds(checks[c]);
    }
  }
}

// The sides of the example frame: the sum of the nine coefficients as formed; the roof load
// q*L, the crane pressures Dmax + Dmin, the factored wind 1.4*Fw + 1.4*qw*(Hl + Hu) and the
// braking force -T against the base forces, with the report's sign rules.
TEST(FrameChecks, SidesOfTheExampleFrame) {
  const FrameInput in = ExampleFrame();
  const FrameSolution run = ComputedRun(in).Solution;
  const std::vector<CaseCheckFigures> checks = CheckForceMethod(in, run);
  const auto& G = run.Cases[0].Formed.G;
  EXPECT_EQ(
      checks[0].Universal.Right,
      ((((((((G[1][1] + G[1][2]) + G[1][3]) + G[2][1]) + G[2][2]) + G[2][3]) + G[3][1]) + G[3][2]) +
       G[3][3]));
  EXPECT_EQ(checks[0].Column.Right, (-G[1][4] + -G[2][4]) + -G[3][4]);
  EXPECT_NEAR(checks[0].Vertical.Right, -240, 1e-12);
  EXPECT_NEAR(checks[1].Vertical.Right, -168, 1e-12);
  EXPECT_NEAR(checks[2].Horizontal.Right, 63, 1e-12);
  EXPECT_NEAR(checks[3].Vertical.Right, -140, 1e-12);
  EXPECT_NEAR(checks[4].Horizontal.Right, -10, 1e-12);
  for (int c : {0, 1, 3}) EXPECT_EQ(checks[c].Horizontal.Right, 0);
  for (int c : {2, 4}) EXPECT_EQ(checks[c].Vertical.Right, 0);
  for (std::size_t c = 0; c < 5; ++c) {
    const SectionForces& f = run.Cases[c].Forces;
    EXPECT_EQ(checks[c].Horizontal.Left, f.Q[1] + f.Q[8]);
    EXPECT_EQ(checks[c].Vertical.Left, f.N[1] + f.N[8]);
    EXPECT_EQ(checks[c].Deformation->Right, 0);
  }
}

TEST(FrameChecks, EachCheckFailsWhenItsQuantityIsSpoiled) {
  for (const FrameCase& frame : Frames()) {
    for (const Spoil& spoil : Spoils()) {
      SCOPED_TRACE(std::string(frame.Title) + ": " + spoil.Title);
      FrameSolution run = ComputedRun(frame.Input).Solution;
      spoil.Apply(frame.Input, run, spoil.Case);
      const std::vector<CaseCheckFigures> checks = CheckForceMethod(frame.Input, run);
      for (std::size_t c = 0; c < checks.size(); ++c) {
        if (c != spoil.Case) {
          ExpectEveryCheckHolds(checks[c]);
          continue;
        }
        CaseCheckFigures expected = checks[c];
        ASSERT_TRUE(expected.Deformation.has_value());
        CheckFigures& failed = spoil.Fails ? expected.*spoil.Fails : *expected.Deformation;
        EXPECT_FALSE(failed.Holds) << failed.Relative;
        EXPECT_GE(failed.Relative, CheckTolerance);
        failed.Holds = true;  // every other check of the case still holds
        ExpectEveryCheckHolds(expected);
      }
    }
  }
}

// Rounding noise is a fraction of the magnitudes summed, however much they cancel: no sound
// frame fails a check, while a spoiled quantity that weighs in its sums still fails its own on
// those frames. (On such a frame a coefficient may weigh nothing in its sums, and a redundant
// whose unit diagram is nearly orthogonal to Ms moves S(M*Ms/EJ) by nothing: the one
// combination the deformation check tests cannot see it.)
TEST(FrameChecks, IllConditionedFramesHoldAndStillCatchASpoil) {
  int solved = 0;
  const std::vector<FrameInput> frames = IllConditionedFrames(1000);
  for (std::size_t n = 0; n < frames.size(); ++n) {
    const FrameSolution run = ComputedRun(frames[n]).Solution;
    const std::vector<CaseCheckFigures> checks = CheckForceMethod(frames[n], run);
    for (std::size_t c = 0; c < checks.size(); ++c) {
      if (!run.Cases[c].Solved) continue;
      ++solved;
      SCOPED_TRACE("frame " + std::to_string(n) + ", " + CaseNames[c]);
      ExpectEveryCheckHolds(checks[c]);
    }
  }
  EXPECT_GT(solved, 4000);
  for (std::size_t n = 0; n < 50; ++n) {
    for (const Spoil& spoil : WeightySpoils()) {
      SCOPED_TRACE("frame " + std::to_string(n) + ": " + spoil.Title);
      FrameSolution run = ComputedRun(frames[n]).Solution;
      if (!run.Cases[spoil.Case].Solved) continue;
      spoil.Apply(frames[n], run, spoil.Case);
      const CaseCheckFigures checks = CheckCase(frames[n], run, run.Cases[spoil.Case]);
      const CheckFigures& failed = spoil.Fails ? checks.*spoil.Fails : *checks.Deformation;
      EXPECT_FALSE(failed.Holds) << failed.Relative;
    }
  }
}

TEST(FrameChecks, NoDeformationCheckWithoutASolution) {
  const FrameInput in = StiffFrame();
  const FrameSolution run = ComputedRun(in).Solution;
  for (const CaseCheckFigures& c : CheckForceMethod(in, run)) {
    EXPECT_FALSE(c.Deformation.has_value());
    EXPECT_TRUE(c.Universal.Holds);
    EXPECT_TRUE(c.Column.Holds);
    EXPECT_TRUE(c.Horizontal.Holds);
    EXPECT_TRUE(c.Vertical.Holds);
  }
  for (const CaseSolution& r : run.Cases) EXPECT_FALSE(r.Solved);
}
