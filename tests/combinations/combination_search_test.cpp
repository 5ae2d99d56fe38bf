// Which loads may act together, how ties are ranked, the search's edge cases, and the search
// against a brute force over every subset of the loads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "combinations/combination_search.h"
#include "tests/support/same_bits.h"

namespace {

// The rules read off a list on its own: at most one of 3 and 4; a braking force only with
// one of them and at most one braking force; at most one wind direction.
bool MayActTogether(const LoadList& shortTermItems) {
  const auto has = [&](int index) {
    return std::count(shortTermItems.begin(), shortTermItems.end(), index) == 1;
  };
  const int vertical = has(DmaxLeft) + has(DmaxRight);
  const int braking =
      has(BrakingLeftPlus) + has(BrakingLeftMinus) + has(BrakingRightPlus) + has(BrakingRightMinus);
  return vertical <= 1 && braking <= vertical && has(WindFromLeft) + has(WindFromRight) <= 1;
}

// The short-term items of bit i of `mask` are DesignLoads position i + 1.
LoadList ItemsOf(unsigned mask) {
  LoadList items;
  for (int index = 1; index < static_cast<int>(DesignLoads.size()); ++index)
    if (mask & (1u << (index - 1))) items.push_back(index);
  return items;
}

TEST(ShortTermSets, EverySetOfTheRulesOnceAndNoOther) {
  std::set<LoadList> expected;
  for (unsigned mask = 0; mask < (1u << 9); ++mask)
    if (MayActTogether(ItemsOf(mask))) expected.insert(ItemsOf(mask));
  std::set<LoadList> listed;
  for (const std::vector<ShortTermLoad>& set : ListShortTermSets()) {
    LoadList items;
    for (const ShortTermLoad& load : set) items.insert(items.end(), load.begin(), load.end());
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
    EXPECT_TRUE(listed.insert(items).second) << "listed twice: " << LoadListText(items);
    // A load is snow, a crane or a wind: never two groups in one.
    for (const ShortTermLoad& load : set)
      EXPECT_TRUE(load == ShortTermLoad{SnowLoad} || load == ShortTermLoad{WindFromLeft} ||
                  load == ShortTermLoad{WindFromRight} || load.front() == DmaxLeft ||
                  load.front() == DmaxRight);
  }
  EXPECT_EQ(listed, expected);
  // By hand: snow in or out, the crane out or one of 2 * (1 + 4) ways, wind out or one of 2.
  EXPECT_EQ(ListShortTermSets().size(), 2u * 11 * 3);
}

TEST(TieRule, FewerLoadsThenTheLowerListEntryByEntry) {
  struct Pair {
    LoadList First, Second;
  };
  const Pair ordered[] = {
      {{PermanentLoad}, {PermanentLoad, SnowLoad}},
      {{PermanentLoad, WindFromRight}, {PermanentLoad, DmaxLeft, BrakingLeftPlus}},
      {{PermanentLoad, SnowLoad, DmaxLeft, WindFromRight},
       {PermanentLoad, SnowLoad, DmaxRight, WindFromLeft}},  // 1, 2, 3, 8 before 1, 2, 4, 7
      {{PermanentLoad, DmaxLeft, BrakingLeftPlus}, {PermanentLoad, DmaxLeft, BrakingLeftMinus}},
      {{PermanentLoad, DmaxLeft, BrakingLeftMinus}, {PermanentLoad, DmaxLeft, BrakingRightPlus}},
  };
  for (const Pair& p : ordered) {
    EXPECT_TRUE(RanksBefore(p.First, p.Second)) << LoadListText(p.First);
    EXPECT_FALSE(RanksBefore(p.Second, p.First)) << LoadListText(p.Second);
  }
  const LoadList same = {PermanentLoad, SnowLoad};
  EXPECT_FALSE(RanksBefore(same, same));
}

TEST(Search, RowsRunOverSectionsOneToFourWithShearAndBoltsAtTheBase) {
  bool finite = true;
  std::vector<std::string> seen;
  for (const DesignCombination& row :
       FindDesignCombinations(DesignLoadForces{}, {}, 1, CombinationKind::OneShortTerm, finite))
    seen.push_back(std::to_string(row.Section) + " " + std::string(CriterionKey(row.What)));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"1 +Mmax", "1 -Mmax", "1 Nmax+M", "1 Nmax-M", "1 Qmax",
                                      "1 Nmin+M", "1 Nmin-M", "2 +Mmax", "2 -Mmax", "2 Nmax+M",
                                      "2 Nmax-M", "3 +Mmax", "3 -Mmax", "3 Nmax+M", "3 Nmax-M",
                                      "4 +Mmax", "4 -Mmax", "4 Nmax+M", "4 Nmax-M"}));
}

TEST(Search, SumsBeyondTheRangeOfDoublesAreFlagged) {
  DesignLoadForces loads{};
  for (SectionForces& f : loads) f.M[2] = 1e308;  // each finite, their sums are not
  for (CombinationKind kind : {CombinationKind::SeveralShortTerm, CombinationKind::Ranked}) {
    bool finite = true;
    FindDesignCombinations(loads, {}, 1, kind, finite);
    EXPECT_FALSE(finite);
  }
  loads = {};
  loads[PermanentLoad].M[2] = 1e308;
  bool finite = true;
  FindDesignCombinations(loads, {}, 1, CombinationKind::Ranked, finite);
  EXPECT_TRUE(finite);
}

// Z at the base is finite, but Z/bl over a lower part 1e-300 m wide is not.
TEST(Search, BoltForceBeyondTheRangeOfDoublesIsFlagged) {
  DesignLoadForces loads{};
  loads[PermanentLoad].M[1] = 1e10;
  for (double width : {1.0, 1e-300}) {
    bool finite = true;
    FindDesignCombinations(loads, {}, width, CombinationKind::Ranked, finite);
    EXPECT_EQ(finite, width == 1.0) << width;
  }
}

TEST(Search, WhenEveryLoadIsZeroNoRowHasACombination) {
  // Nothing is unfavourable: no short-term load enters, and no total has a sign to count.
  for (CombinationKind kind : {CombinationKind::OneShortTerm, CombinationKind::SeveralShortTerm,
                               CombinationKind::Ranked}) {
    bool finite = true;
    for (const DesignCombination& row : FindDesignCombinations({}, {}, 1, kind, finite))
      EXPECT_FALSE(row.Forces) << CriterionKey(row.What);
  }
}

// ---- The brute force: every subset of the nine short-term entries, read by the rules as
// the text states them, without the search's sets, aims or helpers.

struct Brute {
  bool Found = false;
  LoadList Loads;
  double M = 0, N = 0, Q = 0;
  double Sought = 0, Accompanying = 0;
};

// The groups of a subset: snow, the crane (its Dmax with its braking force) and wind.
std::vector<LoadList> GroupsOf(const LoadList& items) {
  std::vector<LoadList> groups;
  LoadList crane;
  for (int index : items) {
    if (index == SnowLoad || index == WindFromLeft || index == WindFromRight)
      groups.push_back({index});
    else
      crane.push_back(index);
  }
  if (!crane.empty()) groups.insert(groups.begin() + (items.front() == SnowLoad), crane);
  return groups;
}

// Every subset of the nine entries that may act together, read once.
const std::vector<LoadList>& AdmissibleSubsets() {
  static const std::vector<LoadList> subsets = [] {
    std::vector<LoadList> all;
    for (unsigned mask = 0; mask < (1u << 9); ++mask)
      if (MayActTogether(ItemsOf(mask))) all.push_back(ItemsOf(mask));
    return all;
  }();
  return subsets;
}

Brute BruteForce(const DesignLoadForces& loads, CombinationKind kind, Criterion c, int section,
                 double gammaF, double bl) {
  const bool bolts = c == Criterion::BoltsPositiveMoment || c == Criterion::BoltsNegativeMoment;
  const double s = (c == Criterion::MinMoment || c == Criterion::CompressionNegativeMoment ||
                    c == Criterion::BoltsNegativeMoment)
                       ? -1
                       : 1;
  const double k1 = bolts ? 0.9 / gammaF : 1.0;
  Brute best;
  for (double d : c == Criterion::MaxShear ? std::vector<double>{1, -1} : std::vector<double>{s})
    for (const LoadList& items : AdmissibleSubsets()) {
      const std::vector<LoadList> groups = GroupsOf(items);
      if (kind == CombinationKind::OneShortTerm && groups.size() > 1) continue;
      if (kind == CombinationKind::SeveralShortTerm && groups.size() < 2) continue;
      const auto sought = [&](double M, double N, double Q) {
        switch (c) {
          case Criterion::MaxMoment:
          case Criterion::MinMoment:
            return d * M;
          case Criterion::CompressionPositiveMoment:
          case Criterion::CompressionNegativeMoment:
            return -N;
          case Criterion::MaxShear:
            return d * Q;
          default:
            return d * M + N * bl / 2;
        }
      };
      const auto accompanying = [&](double M, double N) {
        if (c == Criterion::MaxMoment || c == Criterion::MinMoment) return -N;
        if (c == Criterion::MaxShear) return std::fabs(M);
        return d * M;
      };
      const auto own = [&](const LoadList& g, double f, int which) {
        double sum = 0;
        for (std::size_t i = 0; i < g.size(); ++i) {
          const SectionForces& x = loads[g[i]];
          const double v = which == 0 ? x.M[section] : which == 1 ? x.N[section] : x.Q[section];
          sum = i == 0 ? f * v : sum + f * v;
        }
        return sum;
      };
      // A group's own contribution to the sought force at factor f.
      const auto contribution = [&](const LoadList& g, double f) {
        return sought(own(g, f, 0), own(g, f, 1), own(g, f, 2));
      };
      // Factors by group.
      std::vector<double> factor(groups.size(), kind == CombinationKind::OneShortTerm ? 1.0 : 0.9);
      if (kind == CombinationKind::Ranked) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
          const double mine = contribution(groups[g], 1);
          int ahead = 0;  // groups with a larger contribution, or an equal one and a lower number
          for (std::size_t h = 0; h < groups.size(); ++h) {
            const double theirs = contribution(groups[h], 1);
            ahead += theirs > mine || (theirs == mine && groups[h].front() < groups[g].front());
          }
          factor[g] = ahead == 0 ? 1.0 : ahead == 1 ? 0.9 : 0.7;
        }
      }
      const auto factorOf = [&](int index) {
        for (std::size_t g = 0; g < groups.size(); ++g)
          if (std::count(groups[g].begin(), groups[g].end(), index)) return factor[g];
        return 0.0;
      };
      const auto total = [&](const LoadList* leftOut, double& M, double& N, double& Q) {
        const SectionForces& p = loads[PermanentLoad];
        M = k1 * p.M[section];
        N = k1 * p.N[section];
        Q = k1 * p.Q[section];
        for (int index : items) {
          if (leftOut && std::count(leftOut->begin(), leftOut->end(), index)) continue;
          M = M + factorOf(index) * loads[index].M[section];
          N = N + factorOf(index) * loads[index].N[section];
          Q = Q + factorOf(index) * loads[index].Q[section];
        }
      };
      double M, N, Q;
      total(nullptr, M, N, Q);
      bool enters = true;
      for (std::size_t g = 0; g < groups.size(); ++g) {
        const double mine = contribution(groups[g], factor[g]);
        if (mine > 0) continue;
        double m, n, q;
        total(&groups[g], m, n, q);
        enters = enters && mine == 0 && accompanying(M, N) > accompanying(m, n);
      }
      if (!enters) continue;
      const bool counts =
          c == Criterion::MaxShear ? d * Q > 0
          : (c == Criterion::CompressionPositiveMoment || c == Criterion::CompressionNegativeMoment)
              ? d * M > 0 && -N > 0
              : d * M > 0;
      if (!counts) continue;
      LoadList list = {PermanentLoad};
      list.insert(list.end(), items.begin(), items.end());
      const double so = sought(M, N, Q), ac = accompanying(M, N);
      const bool better =
          !best.Found || so > best.Sought ||
          (so == best.Sought &&
           (ac > best.Accompanying || (ac == best.Accompanying &&
                                       (list.size() < best.Loads.size() ||
                                        (list.size() == best.Loads.size() && list < best.Loads)))));
      if (better) best = {true, list, M, N, Q, so, ac};
    }
  return best;
}

// Loads whose values are small whole numbers, many of them zero or equal: ties and zero
// contributions on every side; or values of any size.
DesignLoadForces RandomLoads(std::mt19937& random, bool small) {
  std::uniform_int_distribution<int> whole(-3, 3);
  std::uniform_real_distribution<double> any(-300, 300);
  CaseForces cases;
  for (SectionForces& f : cases)
    for (int s = 1; s <= 8; ++s) {
      f.M[s] = small ? whole(random) : any(random);
      f.N[s] = small ? whole(random) : any(random);
      f.Q[s] = small ? whole(random) : any(random);
    }
  return BuildDesignLoadForces(cases);
}

TEST(BruteForce, TheSearchFindsWhatTryingEverySubsetFinds) {
  std::mt19937 random(20260101);
  int found = 0, dashes = 0;
  for (int trial = 0; trial < 100; ++trial) {
    const DesignLoadForces loads = RandomLoads(random, trial % 2 == 0);
    const double gammaF = trial % 3 == 0 ? 1.1 : 1.05 + 0.01 * (trial % 7);
    const double bl = trial % 5 == 0 ? 1 : 0.5 + 0.25 * (trial % 4);
    for (CombinationKind kind : {CombinationKind::OneShortTerm, CombinationKind::SeveralShortTerm,
                                 CombinationKind::Ranked}) {
      bool finite = true;
      const std::vector<DesignCombination> rows =
          FindDesignCombinations(loads, {.RoofLoadFactor = gammaF}, bl, kind, finite);
      for (const DesignCombination& row : rows) {
        const Brute b = BruteForce(loads, kind, row.What, row.Section, gammaF, bl);
        SCOPED_TRACE(testing::Message()
                     << "trial " << trial << ", kind " << KindName(kind) << ", section "
                     << row.Section << ", " << CriterionKey(row.What));
        ASSERT_EQ(row.Forces.has_value(), b.Found);
        if (!b.Found) {
          ++dashes;
          continue;
        }
        ++found;
        EXPECT_EQ(LoadListText(row.Forces->Loads), LoadListText(b.Loads));
        EXPECT_TRUE(SameBits(row.Forces->M, b.M));
        EXPECT_TRUE(SameBits(row.Forces->N, b.N));
        EXPECT_TRUE(SameBits(row.Forces->Q, b.Q));
        EXPECT_TRUE(SameBits(row.Sought, b.Sought));
        EXPECT_TRUE(SameBits(row.Accompanying, b.Accompanying));
      }
    }
  }
  // Both outcomes must have been compared many times for the comparison to mean anything.
  EXPECT_GT(found, 2000);
  EXPECT_GT(dashes, 400);
}

}  // namespace
