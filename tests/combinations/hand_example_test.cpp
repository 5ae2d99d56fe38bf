// Each rule of the table on a small frame worked by hand: the forces of the few loads that act
// are written at the sections they act on, every other value is zero. N is positive in
// tension, so the compression is -N; the expected sums are written in the order the table
// adds them (load 1, then each short-term item by number, each at its factor).

#include <gtest/gtest.h>

#include "combinations/combination_search.h"
#include "tests/support/same_bits.h"

namespace {

constexpr auto One = CombinationKind::OneShortTerm;
constexpr auto Several = CombinationKind::SeveralShortTerm;
constexpr auto Ranked = CombinationKind::Ranked;

void Set(DesignLoadForces& loads, int load, int section, double M, double N, double Q = 0) {
  loads[load].M[section] = M;
  loads[load].N[section] = N;
  loads[load].Q[section] = Q;
}

DesignCombination RowOf(const DesignLoadForces& loads, CombinationKind kind, int section,
                        Criterion what, const CombinationRules& rules = {}, double bl = 1) {
  bool finite = true;
  for (const DesignCombination& row : FindDesignCombinations(loads, rules, bl, kind, finite))
    if (row.Section == section && row.What == what) return row;
  ADD_FAILURE() << "no row " << CriterionKey(what) << " at section " << section;
  return {};
}

void ExpectRow(const DesignCombination& row, const char* loads, double M, double N) {
  ASSERT_TRUE(row.Forces) << "expected " << loads;
  EXPECT_EQ(LoadListText(row.Forces->Loads), loads);
  EXPECT_TRUE(SameBits(row.Forces->M, M));
  EXPECT_TRUE(SameBits(row.Forces->N, N));
}

TEST(HandRules, ALoadThatRelievesTheSoughtForceIsKeptOut) {
  // Section 1:     M     N
  //   1          -10  -100
  //   2 snow      -5   -50
  //   3 Dmax      30   +20   relieves the compression
  //   8 wind       3    -5
  // Nmax, +M: snow and wind compress and enter, the crane does not. Their sum, at 0.9 or
  // alone at 1, keeps M negative (-10 - 4.5 + 2.7 = -11.8): no row, although with the crane
  // M would be +15.2 at a compression of 131.5.
  DesignLoadForces loads{};
  Set(loads, PermanentLoad, 1, -10, -100);
  Set(loads, SnowLoad, 1, -5, -50);
  Set(loads, DmaxLeft, 1, 30, 20);
  Set(loads, WindFromRight, 1, 3, -5);
  for (CombinationKind kind : {One, Several})
    EXPECT_FALSE(RowOf(loads, kind, 1, Criterion::CompressionPositiveMoment).Forces);
  // Nmax, -M: the same two, now with -M > 0: 1, 2, 8 at 0.9 compresses most.
  ExpectRow(RowOf(loads, Several, 1, Criterion::CompressionNegativeMoment), "1, 2, 8",
            -10 + 0.9 * -5 + 0.9 * 3, -100 + 0.9 * -50 + 0.9 * -5);
}

TEST(HandRules, ARowOfSeveralLoadsNeedsTwoThatEnter) {
  // Section 1: 1 (10, -100), wind 7 (40, 5), snow (-5, -50), Dmax 3 (-2, -200). For +Mmax
  // only the wind raises M: at psi = 1 the row is 1, 7; at psi = 0.9 there is no row, where
  // snow or the crane would have been added only to make up the count.
  DesignLoadForces loads{};
  Set(loads, PermanentLoad, 1, 10, -100);
  Set(loads, WindFromLeft, 1, 40, 5);
  Set(loads, SnowLoad, 1, -5, -50);
  Set(loads, DmaxLeft, 1, -2, -200);
  ExpectRow(RowOf(loads, One, 1, Criterion::MaxMoment), "1, 7", 50, -95);
  EXPECT_FALSE(RowOf(loads, Several, 1, Criterion::MaxMoment).Forces);
  // -Mmax: snow and crane lower M, 1, 2, 3 at 0.9 gives 10 - 4.5 - 1.8 = 3.7 > 0: no row
  // ("-Mmax" never shows a positive moment); at psi = 1 neither does 1, 2 (M = 5).
  for (CombinationKind kind : {One, Several})
    EXPECT_FALSE(RowOf(loads, kind, 1, Criterion::MinMoment).Forces);
}

TEST(HandRules, TheLeewardWindEntersTheBoltsRowThoughItCompresses) {
  // Section 1, bl = 1, so Z = s·M + N / 2. Load 1 (10, -100) enters at k = 0.9 / gamma_f.
  //   8 wind      30  -20   s·M + N/2 = 30 - 10 = 20 > 0: enters, though it compresses
  //   7 wind     -30  +20   -30 + 10 < 0
  //   2 snow       2  -10   2 - 5 < 0: kept out, though it raises M
  // Nmin, +M at psi = 1: Z of 1 alone is k·(10 - 50) < 0, with 8 it is k·(-40) + 20.
  DesignLoadForces loads{};
  Set(loads, PermanentLoad, 1, 10, -100);
  Set(loads, WindFromRight, 1, 30, -20);
  Set(loads, WindFromLeft, 1, -30, 20);
  Set(loads, SnowLoad, 1, 2, -10);
  for (double gammaF : {1.1, 1.25}) {
    SCOPED_TRACE(gammaF);
    const double k = 0.9 / gammaF;
    EXPECT_TRUE(SameBits(AnchorFactor({.RoofLoadFactor = gammaF}), k));
    const DesignCombination row =
        RowOf(loads, One, 1, Criterion::BoltsPositiveMoment, {.RoofLoadFactor = gammaF});
    ExpectRow(row, "1, 8", k * 10 + 1.0 * 30, k * -100 + 1.0 * -20);
    EXPECT_EQ(row.Forces->Factors, (std::vector<double>{k, 1.0}));
    EXPECT_TRUE(SameBits(row.Sought, (k * 10 + 1.0 * 30) + (k * -100 + 1.0 * -20) * 1 / 2));
    // Nmin, -M: the windward wind 7 (30 + 10 > 0) enters; s·M of the total, 30 - 10k, is
    // positive, so the row counts.
    ExpectRow(RowOf(loads, One, 1, Criterion::BoltsNegativeMoment, {.RoofLoadFactor = gammaF}),
              "1, 7", k * 10 + 1.0 * -30, k * -100 + 1.0 * 20);
  }
  // Elsewhere load 1 keeps its factor 1.
  ExpectRow(RowOf(loads, One, 1, Criterion::MaxMoment), "1, 8", 40, -120);
}

// The bolts' rows by hand, bl = 2 so that Z = s·M + N·2/2 = s·M + N, gamma_f = 1.125 so that
// load 1 enters at k = 0.9 / 1.125 = 0.8. Section 1:
//            M      N
//   1       50   -100    at k: 40, -80
//   8 wind 100    -10    +M: 100 - 10 = 90 > 0, enters
//   7 wind -60    +10    -M: 60 + 10 = 70 > 0, enters
// +M, psi = 1: 1 alone has Z = 40 - 80 = -40; 1, 8 has M = 140, N = -90, Z = 50 > 0: the bolts
//   are pulled, 50 / 2 = 25 kN on one branch's bolts.
// -M, psi = 1: 1 alone has s·M = -40 and does not count; 1, 7 has M = -20, N = -70 and
//   Z = 20 - 70 = -50 <= 0: its forces stay on show, but the bolts are not pulled.
// psi = 0.9: only one short-term load enters each row: «—», fewer than two.
// Governing: +M takes psi = 1; -M has no row with tension: «— растяжения нет».
TEST(HandRules, TheBoltsRowsGiveZAndOnlyAPullGoverns) {
  DesignLoadForces loads{};
  Set(loads, PermanentLoad, 1, 50, -100);
  Set(loads, WindFromRight, 1, 100, -10);
  Set(loads, WindFromLeft, 1, -60, 10);
  const CombinationRules rules{.RoofLoadFactor = 1.125};
  const double k = 0.9 / 1.125;
  const auto rowsOf = [&](CombinationKind kind) {
    bool finite = true;
    std::vector<DesignCombination> rows;
    for (const DesignCombination& row : FindDesignCombinations(loads, rules, 2, kind, finite))
      if (IsAnchorBoltsRow(row.What)) rows.push_back(row);
    return rows;
  };
  const std::vector<DesignCombination> one = rowsOf(One), several = rowsOf(Several);
  ASSERT_EQ(one.size(), 2u);
  ASSERT_EQ(several.size(), 2u);

  const DesignCombination& pulled = one[0];
  EXPECT_EQ(pulled.What, Criterion::BoltsPositiveMoment);
  ExpectRow(pulled, "1, 8", k * 50 + 1.0 * 100, k * -100 + 1.0 * -10);
  EXPECT_TRUE(SameBits(pulled.Sought, (k * 50 + 1.0 * 100) + (k * -100 + 1.0 * -10) * 2 / 2));
  EXPECT_NEAR(pulled.Sought, 50, 1e-12);
  EXPECT_TRUE(SameBits(pulled.BoltForce, pulled.Sought / 2));
  EXPECT_TRUE(BoltsInTension(pulled));

  const DesignCombination& pressed = one[1];
  EXPECT_EQ(pressed.What, Criterion::BoltsNegativeMoment);
  ExpectRow(pressed, "1, 7", k * 50 + 1.0 * -60, k * -100 + 1.0 * 10);
  EXPECT_NEAR(pressed.Sought, -50, 1e-12);
  EXPECT_FALSE(BoltsInTension(pressed));

  for (const DesignCombination& row : several) {
    EXPECT_FALSE(row.Forces);
    EXPECT_EQ(row.Reason, NoRowReason::FewerThanTwoLoads);
    EXPECT_FALSE(BoltsInTension(row));
  }

  std::vector<GoverningForces> governing;
  for (const GoverningForces& g : FindGoverningForces({One, Several}, {one, several}))
    governing.push_back(g);
  ASSERT_EQ(governing.size(), 2u);
  ASSERT_EQ(governing[0].Rows.size(), 1u);
  EXPECT_EQ(governing[0].Rows[0].Kind, One);
  EXPECT_EQ(governing[0].Reason, NoRowReason::None);
  EXPECT_TRUE(governing[1].Rows.empty());
  EXPECT_EQ(governing[1].Reason, NoRowReason::NoTension);
  EXPECT_EQ(NoRowReasonText(governing[1].Reason, governing[1].What), "растяжения нет");
}

// Each reason of a «—», on a frame of one or two loads at one section; the governing forces
// give the reason that goes furthest down the row's tests where no kind has a row.
TEST(HandRules, ARowWithoutACombinationSaysWhy) {
  struct Case {
    const char* Title;
    std::vector<std::array<double, 4>> Loads;  // load, M, N at section 2
    CombinationKind Kind;
    Criterion What;
    NoRowReason Reason;
    const char* Text;
  };
  const Case cases[] = {
      {"no load gives M > 0",
       {{PermanentLoad, -10, -100}, {SnowLoad, -5, -50}},
       One,
       Criterion::MaxMoment,
       NoRowReason::NoForceOfSign,
       "M > 0 не возникает ни в одном сочетании"},
      {"no load gives M < 0",
       {{PermanentLoad, 10, -100}},
       Several,
       Criterion::MinMoment,
       NoRowReason::NoForceOfSign,
       "нет сочетаний с M < 0"},
      // 1 and the crane pull the column: M > 0 without compression.
      {"no compression with M > 0",
       {{PermanentLoad, 10, 5}, {DmaxLeft, 5, 3}},
       One,
       Criterion::CompressionPositiveMoment,
       NoRowReason::NoCompression,
       "нет сжатия ни в одном сочетании с M > 0"},
      // Only snow raises M: 1, 2 counts at psi = 1, at psi = 0.9 a second load is missing.
      {"one unfavourable load",
       {{PermanentLoad, 10, -100}, {SnowLoad, 5, -50}},
       Several,
       Criterion::MaxMoment,
       NoRowReason::FewerThanTwoLoads,
       "меньше двух неблагоприятных кратковременных нагрузок"},
      // 1, 3 has M = 20 > 0 and compresses by 80, but the crane relieves the compression.
      {"the load that gives M > 0 relieves the compression",
       {{PermanentLoad, -10, -100}, {DmaxLeft, 30, 20}},
       One,
       Criterion::CompressionPositiveMoment,
       NoRowReason::NoLoadEnters,
       "нет сочетания, в котором каждая нагрузка неблагоприятна"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Title);
    DesignLoadForces loads{};
    for (const auto& [load, M, N, unused] : c.Loads) Set(loads, static_cast<int>(load), 2, M, N);
    const DesignCombination row = RowOf(loads, c.Kind, 2, c.What);
    EXPECT_FALSE(row.Forces);
    EXPECT_EQ(row.Reason, c.Reason);
    EXPECT_EQ(NoRowReasonText(row.Reason, row.What), c.Text);
  }
  // Where both kinds miss the row, the governing forces give the reason that goes further
  // down the tests: with psi = 1 a load relieving the compression, with psi = 0.9 too few.
  DesignCombination one, several;
  one.Reason = NoRowReason::NoLoadEnters;
  several.Reason = NoRowReason::FewerThanTwoLoads;
  for (const auto& [first, second] : {std::pair{one, several}, std::pair{several, one}}) {
    const std::vector<GoverningForces> g = FindGoverningForces({One, Several}, {{first}, {second}});
    ASSERT_EQ(g.size(), 1u);
    EXPECT_TRUE(g[0].Rows.empty());
    EXPECT_EQ(g[0].Reason, NoRowReason::NoLoadEnters);
  }
}

TEST(HandRules, AZeroContributionEntersWhereItWorsensTheAccompanyingForce) {
  // Section 1: 1 (10, -100); Dmax 3 (0, -50) and Dmax 4 (0, +50) give no moment; the braking
  // forces nothing here. +Mmax at psi = 1: 1, 3 ties with 1 in M and compresses more, so the
  // crane enters; 4 would relieve the compression and does not; 3 with a braking force gives
  // the same sums with more items.
  DesignLoadForces loads{};
  Set(loads, PermanentLoad, 1, 10, -100);
  Set(loads, DmaxLeft, 1, 0, -50);
  Set(loads, DmaxRight, 1, 0, 50);
  ExpectRow(RowOf(loads, One, 1, Criterion::MaxMoment), "1, 3", 10, -150);
}

TEST(HandRules, EqualSoughtForcesGoToTheWorseAccompanyingForceBeforeFewerItems) {
  // Section 4: 1 (-300, -120), Dmax 3 (-5, -10), braking 5+ (-2, 0), so 5- is (+2, 0).
  // Nmax, -M at psi = 1: 1, 3 and 1, 3 with any braking force all compress by 130; the
  // larger -M is that of 1, 3, 5+ (307), though it has one item more than 1, 3 (305).
  DesignLoadForces loads{};
  Set(loads, PermanentLoad, 4, -300, -120);
  Set(loads, DmaxLeft, 4, -5, -10);
  Set(loads, BrakingLeftPlus, 4, -2, 0);
  Set(loads, BrakingLeftMinus, 4, 2, 0);
  ExpectRow(RowOf(loads, One, 4, Criterion::CompressionNegativeMoment), "1, 3, 5+", -307, -130);
}

TEST(HandRules, BothCodes) {
  // Section 1: 1 (10, -100); snow 20; Dmax 3 30; braking 5+ 5 (5- is -5); wind 7 35; no N
  // but that of load 1. +Mmax:
  DesignLoadForces loads{};
  Set(loads, PermanentLoad, 1, 10, -100);
  Set(loads, SnowLoad, 1, 20, 0);
  Set(loads, DmaxLeft, 1, 30, 0);
  Set(loads, BrakingLeftPlus, 1, 5, 0);
  Set(loads, BrakingLeftMinus, 1, -5, 0);
  Set(loads, WindFromLeft, 1, 35, 0);
  // psi = 1: the crane 3, 5+ and the wind both give 45 with the same N; 1, 7 has fewer items.
  ExpectRow(RowOf(loads, One, 1, Criterion::MaxMoment), "1, 7", 45, -100);
  // psi = 0.9: all three at 0.9.
  ExpectRow(RowOf(loads, Several, 1, Criterion::MaxMoment), "1, 2, 3, 5+, 7",
            10 + 0.9 * 20 + 0.9 * 30 + 0.9 * 5 + 0.9 * 35, -100);
  // The ranked code: the crane (30 + 5) and the wind (35) contribute equally, so the lower
  // number, the crane, takes 1.0 and the wind 0.9; snow, the smallest, 0.7.
  const DesignCombination ranked = RowOf(loads, Ranked, 1, Criterion::MaxMoment);
  ExpectRow(ranked, "1, 2, 3, 5+, 7", 10 + 0.7 * 20 + 1.0 * 30 + 1.0 * 5 + 0.9 * 35, -100);
  EXPECT_EQ(ranked.Forces->Factors, (std::vector<double>{1.0, 0.7, 1.0, 1.0, 0.9}));
  // The wind at 36 outranks the crane: 1.0 for the wind, 0.9 for the crane.
  Set(loads, WindFromLeft, 1, 36, 0);
  EXPECT_EQ(RowOf(loads, Ranked, 1, Criterion::MaxMoment).Forces->Factors,
            (std::vector<double>{1.0, 0.7, 0.9, 0.9, 1.0}));
  EXPECT_EQ(KindsOf(LoadCode::Snip1985), (std::vector<CombinationKind>{One, Several}));
  EXPECT_EQ(KindsOf(LoadCode::Sp2016), std::vector<CombinationKind>{Ranked});
}

TEST(HandRules, ShearTriesBothDirections) {
  // Section 1: 1 (M 10, N -100, Q -2); wind 7 Q +10 (M -40); wind 8 Q -9 (M 30); Dmax 3
  // Q +4 (M 0). Direction +: 7 and 3 enter, their total at psi = 1 is at most 1, 7 with
  // Q = 8; direction -: 8 alone gives Q = -11. |Q| 11 wins.
  DesignLoadForces loads{};
  Set(loads, PermanentLoad, 1, 10, -100, -2);
  Set(loads, WindFromLeft, 1, -40, 0, 10);
  Set(loads, WindFromRight, 1, 30, 0, -9);
  Set(loads, DmaxLeft, 1, 0, 0, 4);
  ExpectRow(RowOf(loads, One, 1, Criterion::MaxShear), "1, 8", 40, -100);
  // psi = 0.9: direction + takes 3 and 7: Q = -2 + 3.6 + 9 = 10.6; direction - has only 8.
  const DesignCombination several = RowOf(loads, Several, 1, Criterion::MaxShear);
  ExpectRow(several, "1, 3, 7", 10 + 0.9 * 0 + 0.9 * -40, -100);
  EXPECT_TRUE(SameBits(several.Forces->Q, -2 + 0.9 * 4 + 0.9 * 10));
}

TEST(HandRules, GoverningForcesKeepWhatNoOtherKindBeatsInBoth) {
  // Section 2: 1 (10, -100), snow (20, -10), Dmax 3 (35, -300), wind 7 (30, 0).
  // +Mmax, psi = 1: 1, 3 with M 45, N -400. psi = 0.9: 1, 2, 3, 7 with M 10 + 18 + 31.5 + 27
  // = 86.5 and N -100 - 9 - 270 = -379. Each is worse in one force: two governing rows.
  DesignLoadForces loads{};
  Set(loads, PermanentLoad, 2, 10, -100);
  Set(loads, SnowLoad, 2, 20, -10);
  Set(loads, DmaxLeft, 2, 35, -300);
  Set(loads, WindFromLeft, 2, 30, 0);
  const auto governing = [&] {
    const std::vector<CombinationKind> kinds = {One, Several};
    std::vector<std::vector<DesignCombination>> rows;
    bool finite = true;
    for (CombinationKind kind : kinds)
      rows.push_back(FindDesignCombinations(loads, {}, 1, kind, finite));
    for (const GoverningForces& g : FindGoverningForces(kinds, rows))
      if (g.Section == 2 && g.What == Criterion::MaxMoment) return g.Rows;
    return std::vector<GoverningRow>{};
  };
  std::vector<GoverningRow> rows = governing();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Kind, One);
  EXPECT_EQ(LoadListText(rows[0].Row.Forces->Loads), "1, 3");
  EXPECT_EQ(rows[1].Kind, Several);
  EXPECT_TRUE(SameBits(rows[1].Row.Forces->M, 10 + 0.9 * 20 + 0.9 * 35 + 0.9 * 30));
  // With the crane compressing by 10 only, psi = 0.9 compresses more too (118 against 110):
  // it alone governs.
  Set(loads, DmaxLeft, 2, 35, -10);
  rows = governing();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Kind, Several);
}

TEST(HandRules, GoverningForcesOnEqualsAndMissingRows) {
  const auto row = [](bool found, double sought, double accompanying) {
    DesignCombination r;
    r.Section = 1;
    if (found) r.Forces = CombinationForces{.Loads = {PermanentLoad}, .Factors = {1.0}};
    r.Sought = sought;
    r.Accompanying = accompanying;
    return r;
  };
  struct Case {
    const char* Title;
    DesignCombination First, Second;
    std::vector<CombinationKind> Expected;
  };
  const Case cases[] = {
      {"equal in both: psi = 1", row(true, 5, 3), row(true, 5, 3), {One}},
      {"worse in both", row(true, 5, 3), row(true, 6, 3), {Several}},
      {"each worse in one", row(true, 5, 4), row(true, 6, 3), {One, Several}},
      {"a missing row never governs", row(false, 9, 9), row(true, 1, 1), {Several}},
      {"nothing governs where both are missing", row(false, 0, 0), row(false, 0, 0), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Title);
    const std::vector<GoverningForces> g =
        FindGoverningForces({One, Several}, {{c.First}, {c.Second}});
    ASSERT_EQ(g.size(), 1u);
    std::vector<CombinationKind> kinds;
    for (const GoverningRow& r : g[0].Rows) kinds.push_back(r.Kind);
    EXPECT_EQ(kinds, c.Expected);
  }
}

}  // namespace
