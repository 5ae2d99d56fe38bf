// Which combinations are admissible, how ties are ranked, and the search's edge cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "combinations/combination_search.h"

namespace {

// The rules, read off each list on its own: load 1 first; at most one of 3 and 4; a braking
// force only with one of them and at most one braking force; at most one wind direction.
struct Reading {
  bool Admissible;
  int ShortTerm;  // snow, crane and wind count one each
};

Reading Read(const LoadList& list) {
  const auto has = [&](int index) { return std::count(list.begin(), list.end(), index) == 1; };
  const int vertical = has(DmaxLeft) + has(DmaxRight);
  const int braking = has(BrakingLeftPlus) + has(BrakingLeftMinus) + has(BrakingRightPlus) +
                      has(BrakingRightMinus);
  const int wind = has(WindFromLeft) + has(WindFromRight);
  const bool admissible = !list.empty() && list.front() == PermanentLoad && vertical <= 1 &&
                          braking <= vertical && wind <= 1;
  return {admissible, has(SnowLoad) + vertical + wind};
}

TEST(Admissibility, EveryListOfTheRulesAndNoOther) {
  // Every subset of the ten entries that holds load 1, read by the rules above.
  for (CombinationKind kind : CombinationKinds) {
    std::set<LoadList> expected;
    for (unsigned mask = 0; mask < (1u << 9); ++mask) {
      LoadList list = {PermanentLoad};
      for (int index = 1; index < 10; ++index)
        if (mask & (1u << (index - 1))) list.push_back(index);
      const Reading r = Read(list);
      if (r.Admissible && (kind == CombinationKind::OneShortTerm ? r.ShortTerm <= 1 : r.ShortTerm >= 2))
        expected.insert(list);
    }
    const std::vector<LoadList> listed = ListAdmissibleCombinations(kind);
    const std::set<LoadList> unique(listed.begin(), listed.end());
    EXPECT_EQ(unique.size(), listed.size()) << "a combination is listed twice";
    EXPECT_EQ(unique, expected);
    for (const LoadList& list : listed) EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
  }
  // By hand: psi = 1 takes load 1 alone, with snow, with one of the 2 + 2 * 4 crane variants
  // or with one wind: 1 + 1 + 10 + 2. psi = 0.9: snow and crane 10, snow and wind 2, crane and
  // wind 20, all three 20.
  EXPECT_EQ(ListAdmissibleCombinations(CombinationKind::OneShortTerm).size(), 14u);
  EXPECT_EQ(ListAdmissibleCombinations(CombinationKind::SeveralShortTerm).size(), 52u);
}

TEST(Admissibility, ListsThatBreakARuleAreNotTried) {
  const std::pair<CombinationKind, LoadList> refused[] = {
      // a braking force without its vertical crane load
      {CombinationKind::OneShortTerm, {PermanentLoad, BrakingLeftPlus}},
      {CombinationKind::SeveralShortTerm, {PermanentLoad, SnowLoad, BrakingRightMinus}},
      // both wind directions, both crane positions, two braking forces
      {CombinationKind::SeveralShortTerm, {PermanentLoad, SnowLoad, WindFromLeft, WindFromRight}},
      {CombinationKind::SeveralShortTerm, {PermanentLoad, SnowLoad, DmaxLeft, DmaxRight}},
      {CombinationKind::SeveralShortTerm,
       {PermanentLoad, DmaxLeft, BrakingLeftPlus, BrakingRightMinus, WindFromLeft}},
      // the kinds' counts of short-term loads
      {CombinationKind::OneShortTerm, {PermanentLoad, SnowLoad, WindFromLeft}},
      {CombinationKind::SeveralShortTerm, {PermanentLoad, DmaxLeft, BrakingLeftMinus}},
      {CombinationKind::SeveralShortTerm, {PermanentLoad}},
      // without the permanent load
      {CombinationKind::SeveralShortTerm, {SnowLoad, WindFromLeft}},
  };
  for (const auto& [kind, list] : refused) {
    const std::vector<LoadList> listed = ListAdmissibleCombinations(kind);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), list), 0) << LoadListText(list);
  }
  // Either column may carry the braking force, whichever carries Dmax.
  const std::vector<LoadList> several = ListAdmissibleCombinations(CombinationKind::SeveralShortTerm);
  for (int vertical : {DmaxLeft, DmaxRight})
    for (int braking = BrakingLeftPlus; braking <= BrakingRightMinus; ++braking)
      EXPECT_EQ(std::count(several.begin(), several.end(),
                           LoadList{PermanentLoad, vertical, braking, WindFromRight}),
                1);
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
      {{PermanentLoad, DmaxRight, BrakingRightPlus, WindFromRight},
       {PermanentLoad, DmaxRight, BrakingRightMinus, WindFromLeft}},
  };
  for (const Pair& p : ordered) {
    EXPECT_TRUE(RanksBefore(p.First, p.Second)) << LoadListText(p.First);
    EXPECT_FALSE(RanksBefore(p.Second, p.First)) << LoadListText(p.Second);
  }
  const LoadList same = {PermanentLoad, SnowLoad};
  EXPECT_FALSE(RanksBefore(same, same));
}

TEST(TieRule, WhenEveryLoadIsZeroTheFirstRankedListGovernsEveryRow) {
  // Every combination gives M = N = Q = 0 (the braking force's -0 included), so each row is
  // a tie of all lists: load 1 alone, and for psi = 0.9 the shortest, lowest list.
  const DesignLoadForces zero{};
  for (CombinationKind kind : CombinationKinds) {
    bool finite = true;
    const std::vector<DesignCombination> rows = FindDesignCombinations(zero, kind, finite);
    EXPECT_TRUE(finite);
    ASSERT_EQ(rows.size(), 4u * 4 + 1);
    for (const DesignCombination& row : rows)
      EXPECT_EQ(LoadListText(row.Forces.Loads),
                kind == CombinationKind::OneShortTerm ? "1" : "1, 2, 3");
  }
}

TEST(TieRule, EqualShearsOfOppositeSignGoToTheLowerList) {
  // At the base: wind from the left gives Q = +5, wind from the right -5; nothing else acts.
  DesignLoadForces loads{};
  loads[WindFromLeft].Q[1] = 5;
  loads[WindFromRight].Q[1] = -5;
  const auto baseShear = [&] {
    bool finite = true;
    for (const DesignCombination& r :
         FindDesignCombinations(loads, CombinationKind::OneShortTerm, finite))
      if (r.What == Criterion::MaxShear) return r;
    return DesignCombination{};
  };
  const DesignCombination tied = baseShear();
  EXPECT_EQ(tied.Section, 1);
  EXPECT_EQ(LoadListText(tied.Forces.Loads), "1, 7");
  EXPECT_EQ(tied.Forces.Q, 5);
  // A larger shear from the right wins whatever its sign.
  loads[WindFromRight].Q[1] = -5.5;
  const DesignCombination larger = baseShear();
  EXPECT_EQ(LoadListText(larger.Forces.Loads), "1, 8");
  EXPECT_EQ(larger.Forces.Q, -5.5);
}

TEST(Search, SumsBeyondTheRangeOfDoublesAreFlagged) {
  DesignLoadForces loads{};
  for (SectionForces& f : loads) f.M[2] = 1e308;  // each finite, their sums are not
  for (CombinationKind kind : CombinationKinds) {
    bool finite = true;
    FindDesignCombinations(loads, kind, finite);
    EXPECT_FALSE(finite);
  }
  loads = {};
  loads[PermanentLoad].M[2] = 1e308;
  bool finite = true;
  FindDesignCombinations(loads, CombinationKind::SeveralShortTerm, finite);
  EXPECT_TRUE(finite);
}

TEST(Search, RowsRunOverSectionsOneToFourWithTheBaseShearAtSectionOne) {
  bool finite = true;
  const std::vector<DesignCombination> rows =
      FindDesignCombinations(DesignLoadForces{}, CombinationKind::OneShortTerm, finite);
  std::vector<std::string> seen;
  for (const DesignCombination& row : rows)
    seen.push_back(std::to_string(row.Section) + " " + std::string(CriterionName(row.What)));
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "1 +Mmax", "1 -Mmax", "1 Nmax", "1 Nmin", "1 Qmax",
                      "2 +Mmax", "2 -Mmax", "2 Nmax", "2 Nmin",
                      "3 +Mmax", "3 -Mmax", "3 Nmax", "3 Nmin",
                      "4 +Mmax", "4 -Mmax", "4 Nmax", "4 Nmin"}));
}

}  // namespace
