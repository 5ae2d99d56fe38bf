#include "combinations/combination_search.h"

#include <algorithm>
#include <cmath>

double ShortTermFactor(CombinationKind kind) {
  return kind == CombinationKind::OneShortTerm ? 1.0 : 0.9;
}

// Each short-term load with its ways of acting; an empty choice leaves it out.
static std::vector<LoadList> SnowChoices() { return {{}, {SnowLoad}}; }

static std::vector<LoadList> CraneChoices() {
  std::vector<LoadList> choices = {{}};
  for (int vertical : {DmaxLeft, DmaxRight}) {
    choices.push_back({vertical});
    for (int braking = BrakingLeftPlus; braking <= BrakingRightMinus; ++braking)
      choices.push_back({vertical, braking});
  }
  return choices;
}

static std::vector<LoadList> WindChoices() { return {{}, {WindFromLeft}, {WindFromRight}}; }

std::vector<LoadList> ListAdmissibleCombinations(CombinationKind kind) {
  std::vector<LoadList> lists;
  for (const LoadList& snow : SnowChoices())
    for (const LoadList& crane : CraneChoices())
      for (const LoadList& wind : WindChoices()) {
        const int shortTerm = !snow.empty() + !crane.empty() + !wind.empty();
        if (kind == CombinationKind::OneShortTerm ? shortTerm > 1 : shortTerm < 2) continue;
        // The groups' positions in DesignLoads follow each other, so the list stays ascending.
        LoadList& list = lists.emplace_back(LoadList{PermanentLoad});
        list.insert(list.end(), snow.begin(), snow.end());
        list.insert(list.end(), crane.begin(), crane.end());
        list.insert(list.end(), wind.begin(), wind.end());
      }
  return lists;
}

bool RanksBefore(const LoadList& a, const LoadList& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

std::string LoadListText(const LoadList& loads) {
  std::string text;
  for (int index : loads) text += (text.empty() ? "" : ", ") + DesignLoadLabel(index);
  return text;
}

std::string_view CriterionName(Criterion c) {
  switch (c) {
    case Criterion::MaxMoment:
      return "+Mmax";
    case Criterion::MinMoment:
      return "-Mmax";
    case Criterion::MaxCompression:
      return "Nmax";
    case Criterion::MinCompression:
      return "Nmin";
    case Criterion::MaxShear:
      return "Qmax";
  }
  return "";
}

std::vector<Criterion> CriteriaAt(int section) {
  std::vector<Criterion> criteria = {Criterion::MaxMoment, Criterion::MinMoment,
                                     Criterion::MaxCompression, Criterion::MinCompression};
  if (section == 1) criteria.push_back(Criterion::MaxShear);
  return criteria;
}

CombinationForces SumCombination(const DesignLoadForces& loads, CombinationKind kind,
                                 const LoadList& list, int section) {
  const double psi = ShortTermFactor(kind);
  CombinationForces sum{.Loads = list};
  const SectionForces& permanent = loads[list.front()];
  sum.M = permanent.M[section];
  sum.N = permanent.N[section];
  sum.Q = permanent.Q[section];
  for (auto it = list.begin() + 1; it != list.end(); ++it) {
    const SectionForces& shortTerm = loads[*it];
    sum.M = sum.M + psi * shortTerm.M[section];
    sum.N = sum.N + psi * shortTerm.N[section];
    sum.Q = sum.Q + psi * shortTerm.Q[section];
  }
  return sum;
}

// The value the criterion makes as large as it can. N is positive in tension, so the largest
// compression is the smallest N.
static double Score(Criterion c, const CombinationForces& f) {
  switch (c) {
    case Criterion::MaxMoment:
      return f.M;
    case Criterion::MinMoment:
      return -f.M;
    case Criterion::MaxCompression:
      return -f.N;
    case Criterion::MinCompression:
      return f.N;
    case Criterion::MaxShear:
      return std::fabs(f.Q);
  }
  return 0;
}

static bool AllFinite(const CombinationForces& f) {
  return std::isfinite(f.M) && std::isfinite(f.N) && std::isfinite(f.Q);
}

std::vector<DesignCombination> FindDesignCombinations(const DesignLoadForces& loads,
                                                      CombinationKind kind, bool& finite) {
  const std::vector<LoadList> lists = ListAdmissibleCombinations(kind);
  std::vector<DesignCombination> rows;
  for (int section = 1; section <= 4; ++section) {
    std::vector<CombinationForces> sums;
    for (const LoadList& list : lists) {
      sums.push_back(SumCombination(loads, kind, list, section));
      finite = finite && AllFinite(sums.back());
    }
    for (Criterion c : CriteriaAt(section)) {
      const CombinationForces* best = &sums.front();
      for (const CombinationForces& candidate : sums) {
        const double a = Score(c, candidate), b = Score(c, *best);
        if (a > b || (a == b && RanksBefore(candidate.Loads, best->Loads))) best = &candidate;
      }
      rows.push_back({.Section = section, .What = c, .Forces = *best});
    }
  }
  return rows;
}
