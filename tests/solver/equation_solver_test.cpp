#include <gtest/gtest.h>

#include "solver/equation_solver.h"

using Rows = std::array<std::array<double, 4>, 3>;

static CanonicalSystem System(const Rows& rows) {
  CanonicalSystem s;
  s.RedundantCount = 3;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j) s.G[i][j] = rows[i - 1][j - 1];
  return s;
}

// Rows are never normalised, so the reduced matrix itself shows the path the elimination
// took: the pivots chosen, the rows skipped and the factors used. All values are exact.
TEST(SolveCanonicalSystem, ReducesAsDescribed) {
  struct Case {
    const char* name;
    Rows rows;
    Rows reduced;
    std::array<double, 3> x;
  };
  const Case cases[] = {
      {"three equations solved by hand",
       {{{4, 2, 0, 6}, {2, 5, 1, 8}, {0, 1, 3, 4}}},
       {{{176, 0, 0, 176}, {0, -88, 0, -88}, {0, 0, 22, 22}}},
       {1, 1, 1}},
      {"zero on the diagonal: rows 1 and 2 exchange",
       {{{0, 1, 0, 2}, {1, 0, 0, 3}, {0, 0, 1, 4}}},
       {{{1, 0, 0, 3}, {0, 1, 0, 2}, {0, 0, 1, 4}}},
       {3, 2, 4}},
      // With an exchange row 1 would end as (-4.5, 0, 0 | -4.5).
      {"tie in magnitude keeps the pivot row",
       {{{-3, 1, 0, -2}, {3, 2, 0, 5}, {0, 0, 1, 1}}},
       {{{9, 0, 0, 9}, {0, 3, 0, 3}, {0, 0, 1, 1}}},
       {1, 1, 1}},
      {"rows with an exact zero are left alone",
       {{{2, 0, 0, 4}, {0, 3, 1, 5}, {0, 1, 2, 5}}},
       {{{2, 0, 0, 4}, {0, 15, 0, 15}, {0, 0, -5, -10}}},
       {2, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CanonicalSystem s = System(c.rows);
    Redundants x;
    ASSERT_TRUE(SolveCanonicalSystem(s, x));
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(s.G[i][j], c.reduced[i - 1][j - 1]) << "G(" << i << "," << j << ")";
      EXPECT_EQ(x.X[i], c.x[i - 1]) << "X" << i;
    }
  }
}

// The threshold is absolute and strict: 1e-6 itself does not qualify, anything larger does,
// however well conditioned a system of tiny coefficients is.
TEST(SolveCanonicalSystem, PivotThreshold) {
  struct Case {
    Rows rows;
    bool solvable;
    double x1;
  };
  const Case cases[] = {
      {{{{0.000001, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}}, false, 0},
      {{{{0.0000015, 0, 0, 0.000003}, {0, 1, 0, 1}, {0, 0, 1, 1}}}, true, 2},
      {{{{-0.0000015, 0, 0, 0.000003}, {0, 1, 0, 1}, {0, 0, 1, 1}}}, true, -2},
      {{{{4e-7, 2e-7, 0, 6e-7}, {2e-7, 5e-7, 1e-7, 8e-7}, {0, 1e-7, 3e-7, 4e-7}}}, false, 0},
  };
  for (const Case& c : cases) {
    CanonicalSystem s = System(c.rows);
    Redundants x;
    ASSERT_EQ(SolveCanonicalSystem(s, x), c.solvable) << c.rows[0][0];
    if (c.solvable) {
      EXPECT_EQ(x.X[1], c.x1);
    }
  }
}

// Without a usable pivot the caller keeps the redundants it had, also when the failure comes
// after the first columns were already reduced.
TEST(SolveCanonicalSystem, NoPivotLeavesRedundantsAlone) {
  const Rows systems[] = {
      {{{0, 2, 0, 1}, {0, 5, 1, 8}, {0, 1, 3, 4}}},  // first column all zero
      {{{1, 2, 0, 1}, {2, 4, 0, 2}, {0, 0, 1, 1}}},  // singular, found at column 2
      {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
  };
  for (const Rows& rows : systems) {
    CanonicalSystem s = System(rows);
    Redundants x;
    x.X = {-1, 7.5, -36.25, 431.125};
    EXPECT_FALSE(SolveCanonicalSystem(s, x));
    EXPECT_EQ(x.X, (std::array<double, 4>{-1, 7.5, -36.25, 431.125}));
  }
}
