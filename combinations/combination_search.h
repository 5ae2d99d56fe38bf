#pragma once

#include <string_view>
#include <vector>

#include "combinations/design_loads.h"

// The two kinds of basic combination: the permanent load with at most one short-term load at
// factor 1, and the permanent load with two short-term loads or more, each at factor 0.9.
enum class CombinationKind { OneShortTerm, SeveralShortTerm };

inline constexpr std::array<CombinationKind, 2> CombinationKinds = {
    CombinationKind::OneShortTerm, CombinationKind::SeveralShortTerm};

// The factor of every short-term load of the kind; the permanent load always takes 1.
double ShortTermFactor(CombinationKind kind);

// Positions in DesignLoads, ascending; the first is always the permanent load.
using LoadList = std::vector<int>;

// Every admissible combination of the kind. The short-term loads are snow; the crane, one of
// the two Dmax positions with at most one braking force (on either column, in either
// direction), since a braking force never acts without its vertical crane load; and wind,
// from one side only.
std::vector<LoadList> ListAdmissibleCombinations(CombinationKind kind);

// The order that settles exact ties: fewer loads first, then the lower list compared entry by
// entry in the order of DesignLoads ("1, 2, 3, 8" before "1, 2, 4, 7", "5+" before "5-").
bool RanksBefore(const LoadList& a, const LoadList& b);

// "1, 2, 3, 5-, 7".
std::string LoadListText(const LoadList& loads);

enum class Criterion { MaxMoment, MinMoment, MaxCompression, MinCompression, MaxShear };

// "+Mmax", "-Mmax", "Nmax", "Nmin", "Qmax".
std::string_view CriterionName(Criterion c);

// What the table looks for at a section: M both ways and N both ways everywhere, and the
// largest shear at the base (section 1), where the column's anchorage takes it.
std::vector<Criterion> CriteriaAt(int section);

// One combination's forces at one section: each the permanent load's value plus, in the order
// of the list, factor times each short-term load's value.
struct CombinationForces {
  LoadList Loads;
  double M = 0;
  double N = 0;
  double Q = 0;
};

CombinationForces SumCombination(const DesignLoadForces& loads, CombinationKind kind,
                                 const LoadList& list, int section);

// A row of the table: the combination that gives the criterion's extreme at the section.
struct DesignCombination {
  int Section = 0;
  Criterion What = Criterion::MaxMoment;
  CombinationForces Forces;
};

// The rows of one kind for sections 1 to 4, found by trying every admissible combination.
// `finite` is cleared when some sum leaves the range of doubles.
std::vector<DesignCombination> FindDesignCombinations(const DesignLoadForces& loads,
                                                      CombinationKind kind, bool& finite);
