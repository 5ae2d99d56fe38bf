// The whole search on a frame whose eight loads are written down here with round values, and
// every governing combination worked out by hand.

#include <gtest/gtest.h>

#include "combinations/combination_search.h"
#include "combinations/design_loads.h"
#include "tests/support/same_bits.h"

namespace {

// The five cases at sections 1..8. Sections 1..4 are the left column (loads 1, 2, 3, 5+, 7);
// sections 8..5 of the crane and wind cases hold, read in the mirror, the loads 4, 6+ and 8 at
// sections 1..4 (Q with its sign changed: Q(8) = -Q of the mirrored load at section 1).
//
//   section 1        M     N    Q     section 2    M     N    section 3   M    N    section 4   M    N
//   1 self-weight   20  -100   -5                -10  -100               -15  -60              -30  -50
//   2 snow          10   -50   -2                 -5   -50                -8  -30              -12  -20
//   3 Dmax left    -30  -200    4                -40  -200                45    1                5    2
//   4 Dmax right    15   -80    3                 -6   -80               -12   -1               -5   -2
//   5+ T left       12     1   -6                  0     1                 0    0                6    0
//   6+ T right      -8    -1   -2                 -3    -1                 0    0               -4    0
//   7 wind left     40     5  -10                -20     5                30   -3               11    2
//   8 wind right   -35    -5   -9                -15    -5               -25   -2              -20   -3
// 5- and 6- are 5+ and 6+ with every sign changed.
CaseForces HandCases() {
  CaseForces c{};
  const auto set = [](SectionForces& f, std::array<double, 8> m, std::array<double, 8> n,
                      double q1, double q8) {
    for (int s = 1; s <= 8; ++s) {
      f.M[s] = m[s - 1];
      f.N[s] = n[s - 1];
    }
    f.Q[1] = q1;
    f.Q[8] = q8;
  };
  set(c[static_cast<int>(LoadCase::SelfWeight)], {20, -10, -15, -30, 0, 0, 0, 0},
      {-100, -100, -60, -50, 0, 0, 0, 0}, -5, 0);
  set(c[static_cast<int>(LoadCase::Snow)], {10, -5, -8, -12, 0, 0, 0, 0},
      {-50, -50, -30, -20, 0, 0, 0, 0}, -2, 0);
  set(c[static_cast<int>(LoadCase::CraneVertical)], {-30, -40, 45, 5, -5, -12, -6, 15},
      {-200, -200, 1, 2, -2, -1, -80, -80}, 4, -3);
  set(c[static_cast<int>(LoadCase::CraneHorizontal)], {12, 0, 0, 6, -4, 0, -3, -8},
      {1, 1, 0, 0, 0, 0, -1, -1}, -6, 2);
  set(c[static_cast<int>(LoadCase::Wind)], {40, -20, 30, 11, -20, -25, -15, -35},
      {5, 5, -3, 2, -3, -2, -5, -5}, -10, 9);
  return c;
}

struct Expected {
  CombinationKind Kind;
  int Section;
  Criterion What;
  const char* Loads;
  double M, N, Q;  // Q is checked at section 1 only
};

constexpr auto One = CombinationKind::OneShortTerm;
constexpr auto Several = CombinationKind::SeveralShortTerm;
constexpr auto MaxM = Criterion::MaxMoment, MinM = Criterion::MinMoment,
               MaxC = Criterion::MaxCompression, MinC = Criterion::MinCompression,
               MaxQ = Criterion::MaxShear;

// psi = 1: load 1 alone or with one of: 2; 3 or 4 with or without one of 5+-, 6+-; 7; 8.
// psi = 0.9: load 1 with two or three of the groups snow / crane / wind, each at 0.9; the
// expected sums are written in the order the table adds them.
const Expected HandTable[] = {
    // Section 1. M of load 1 with one load: 2 -> 30, 3 -> -10, 4 -> 35, 3+5+ -> 2,
    // 3+5- -> -22, 3+6+ -> -18, 3+6- -> -2, 4+5+ -> 47, 4+5- -> 23, 4+6+ -> 27, 4+6- -> 43,
    // 7 -> 60, 8 -> -15: the largest is 1, 7 and the smallest 1, 3, 5-.
    {One, 1, MaxM, "1, 7", 60, -95, -15},
    {One, 1, MinM, "1, 3, 5-", -22, -301, 5},
    // N: 1, 3, 5- and 1, 3, 6+ both give -100 - 200 - 1 = -301; equal length, 5- ranks first.
    {One, 1, MaxC, "1, 3, 5-", -22, -301, 5},
    // The largest N: 1, 7 with -95 (load 1 alone -100, 1, 8 -105).
    {One, 1, MinC, "1, 7", 60, -95, -15},
    // |Q|: 1, 7 -> 15, 1, 8 -> 14, 1, 4, 5+ -> 8: the wind from the left.
    {One, 1, MaxQ, "1, 7", 60, -95, -15},
    // Short-term M sums: snow 10; crane at most 4+5+ = 27, at least 3+5- = -42; wind 40 or
    // -35. Largest: all three groups 10 + 27 + 40; smallest: crane and wind -42 - 35.
    {Several, 1, MaxM, "1, 2, 4, 5+, 7", 20 + 0.9 * 10 + 0.9 * 15 + 0.9 * 12 + 0.9 * 40,
     -100 + 0.9 * -50 + 0.9 * -80 + 0.9 * 1 + 0.9 * 5, -5 + 0.9 * -2 + 0.9 * 3 + 0.9 * -6 + 0.9 * -10},
    {Several, 1, MinM, "1, 3, 5-, 8", 20 + 0.9 * -30 + 0.9 * -12 + 0.9 * -35,
     -100 + 0.9 * -200 + 0.9 * -1 + 0.9 * -5, -5 + 0.9 * 4 + 0.9 * 6 + 0.9 * -9},
    // N sums: snow -50, crane -201 (3+5- or 3+6+, a tie settled by 5-), wind -5: all three.
    {Several, 1, MaxC, "1, 2, 3, 5-, 8", 20 + 0.9 * 10 + 0.9 * -30 + 0.9 * -12 + 0.9 * -35,
     -100 + 0.9 * -50 + 0.9 * -200 + 0.9 * -1 + 0.9 * -5, -5 + 0.9 * -2 + 0.9 * 4 + 0.9 * 6 + 0.9 * -9},
    // The largest N of two groups or more: snow and wind -50 + 5 = -45 (crane and wind at
    // best -79 + 5).
    {Several, 1, MinC, "1, 2, 7", 20 + 0.9 * 10 + 0.9 * 40, -100 + 0.9 * -50 + 0.9 * 5,
     -5 + 0.9 * -2 + 0.9 * -10},
    // Q sums: at least snow -2, crane 4+5+ -3, wind -10: -15, so Q = -18.5; the largest
    // positive sum is 3+5- with snow, 8, so Q = 2.2.
    {Several, 1, MaxQ, "1, 2, 4, 5+, 7", 20 + 0.9 * 10 + 0.9 * 15 + 0.9 * 12 + 0.9 * 40,
     -100 + 0.9 * -50 + 0.9 * -80 + 0.9 * 1 + 0.9 * 5, -5 + 0.9 * -2 + 0.9 * 3 + 0.9 * -6 + 0.9 * -10},

    // Section 2. Every short-term M but 6- (+3) is negative or zero, and 4+6- still gives -3:
    // load 1 alone is the largest. Smallest: 3+6+ = -43.
    {One, 2, MaxM, "1", -10, -100, 0},
    {One, 2, MinM, "1, 3, 6+", -53, -301, 0},
    // N: 3+5- and 3+6+ tie at -301 again; 5- carries M = 0, so M is that of 1, 3.
    {One, 2, MaxC, "1, 3, 5-", -50, -301, 0},
    {One, 2, MinC, "1, 7", -30, -95, 0},
    // Sums of two groups or more: snow with 4+6- gives -5 - 3 = -8, the largest; all three
    // groups at their smallest: -5 - 43 - 20.
    {Several, 2, MaxM, "1, 2, 4, 6-", -10 + 0.9 * -5 + 0.9 * -6 + 0.9 * 3,
     -100 + 0.9 * -50 + 0.9 * -80 + 0.9 * 1, 0},
    {Several, 2, MinM, "1, 2, 3, 6+, 7", -10 + 0.9 * -5 + 0.9 * -40 + 0.9 * -3 + 0.9 * -20,
     -100 + 0.9 * -50 + 0.9 * -200 + 0.9 * -1 + 0.9 * 5, 0},
    {Several, 2, MaxC, "1, 2, 3, 5-, 8", -10 + 0.9 * -5 + 0.9 * -40 + 0.9 * -15,
     -100 + 0.9 * -50 + 0.9 * -200 + 0.9 * -1 + 0.9 * -5, 0},
    {Several, 2, MinC, "1, 2, 7", -10 + 0.9 * -5 + 0.9 * -20, -100 + 0.9 * -50 + 0.9 * 5, 0},

    // Section 3. The braking force gives neither M nor N here, so every crane variant of 3
    // ties with 3 alone and the shortest list wins: 1, 3 with 30 and N = -59.
    {One, 3, MaxM, "1, 3", 30, -59, 0},
    {One, 3, MinM, "1, 8", -40, -62, 0},
    {One, 3, MaxC, "1, 2", -23, -90, 0},
    {One, 3, MinC, "1, 3", 30, -59, 0},
    // Crane 45 and wind 30 (snow only lowers M); snow, 4 and 8 at -8 - 12 - 25.
    {Several, 3, MaxM, "1, 3, 7", -15 + 0.9 * 45 + 0.9 * 30, -60 + 0.9 * 1 + 0.9 * -3, 0},
    {Several, 3, MinM, "1, 2, 4, 8", -15 + 0.9 * -8 + 0.9 * -12 + 0.9 * -25,
     -60 + 0.9 * -30 + 0.9 * -1 + 0.9 * -2, 0},
    // N sums: snow -30, crane 4 -1, wind 7 -3 (8 gives -2).
    {Several, 3, MaxC, "1, 2, 4, 7", -15 + 0.9 * -8 + 0.9 * -12 + 0.9 * 30,
     -60 + 0.9 * -30 + 0.9 * -1 + 0.9 * -3, 0},
    // The largest: crane 3 (+1) with wind 8 (-2) = -1; snow and wind at best -32.
    {Several, 3, MinC, "1, 3, 8", -15 + 0.9 * 45 + 0.9 * -25, -60 + 0.9 * 1 + 0.9 * -2, 0},

    // Section 4. M of load 1 with 3, 5+ and with 7 are both -19: the shorter list 1, 7 wins.
    {One, 4, MaxM, "1, 7", -19, -48, 0},
    {One, 4, MinM, "1, 8", -50, -53, 0},
    {One, 4, MaxC, "1, 2", -42, -70, 0},
    // N -48 for 1, 3, for 1, 3 with any braking force (N = 0) and for 1, 7: 1, 3 ranks first.
    {One, 4, MinC, "1, 3", -25, -48, 0},
    // Short-term M: crane at most 3+5+ = 11, wind 11: 22; at least snow -12, 4+5- -11,
    // wind -20.
    {Several, 4, MaxM, "1, 3, 5+, 7", -30 + 0.9 * 5 + 0.9 * 6 + 0.9 * 11,
     -50 + 0.9 * 2 + 0.9 * 0 + 0.9 * 2, 0},
    {Several, 4, MinM, "1, 2, 4, 5-, 8", -30 + 0.9 * -12 + 0.9 * -5 + 0.9 * -6 + 0.9 * -20,
     -50 + 0.9 * -20 + 0.9 * -2 + 0.9 * -3, 0},
    {Several, 4, MaxC, "1, 2, 4, 8", -30 + 0.9 * -12 + 0.9 * -5 + 0.9 * -20,
     -50 + 0.9 * -20 + 0.9 * -2 + 0.9 * -3, 0},
    {Several, 4, MinC, "1, 3, 7", -30 + 0.9 * 5 + 0.9 * 11, -50 + 0.9 * 2 + 0.9 * 2, 0},
};

TEST(HandExample, EveryGoverningCombinationAndItsForces) {
  const DesignLoadForces loads = BuildDesignLoadForces(HandCases());
  for (CombinationKind kind : CombinationKinds) {
    bool finite = true;
    const std::vector<DesignCombination> rows = FindDesignCombinations(loads, kind, finite);
    EXPECT_TRUE(finite);
    std::vector<const Expected*> expected;
    for (const Expected& e : HandTable)
      if (e.Kind == kind) expected.push_back(&e);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Expected& e = *expected[i];
      const DesignCombination& row = rows[i];
      SCOPED_TRACE(testing::Message() << "psi " << ShortTermFactor(kind) << ", section "
                                      << e.Section << ", " << CriterionName(e.What));
      EXPECT_EQ(row.Section, e.Section);
      EXPECT_EQ(row.What, e.What);
      EXPECT_EQ(LoadListText(row.Forces.Loads), e.Loads);
      EXPECT_TRUE(SameBits(row.Forces.M, e.M));
      EXPECT_TRUE(SameBits(row.Forces.N, e.N));
      if (e.Section == 1) {
        EXPECT_TRUE(SameBits(row.Forces.Q, e.Q));
      }
    }
  }
}

}  // namespace
