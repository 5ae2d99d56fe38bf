#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "combinations/design_loads.h"

// The load code whose rules combine the loads: «СНиП 2.01.07-85» with its two kinds of basic
// combination, or «СП 20.13330.2016» with one kind whose short-term loads take the factors
// 1.0, 0.9 and 0.7 by the rank of their contributions.
enum class LoadCode { Snip1985, Sp2016 };

std::string_view LoadCodeName(LoadCode code);

// The kinds of basic combination: the permanent load with at most one short-term load at
// factor 1; with two short-term loads or more, each at 0.9; with any number of them, ranked.
enum class CombinationKind { OneShortTerm, SeveralShortTerm, Ranked };

std::vector<CombinationKind> KindsOf(LoadCode code);

// "psi = 1.0", "psi = 0.9", "1.0/0.9/0.7": how the file and the JSON name a kind.
std::string KindName(CombinationKind kind);

// What the student chooses: the code, and the load factor gamma_f of the permanent load that
// the anchor-bolt rows take back to 0.9.
struct CombinationRules {
  LoadCode Code = LoadCode::Snip1985;
  double RoofLoadFactor = 1.1;
  bool operator==(const CombinationRules&) const = default;
};

// k = 0.9 / gamma_f: the permanent load's factor in the anchor-bolt rows.
double AnchorFactor(const CombinationRules& rules);

// Positions in DesignLoads, ascending; the first is always the permanent load.
using LoadList = std::vector<int>;

// A short-term load as one: snow; the crane, a Dmax with at most one braking force (on either
// column, in either direction: a braking force never acts without its vertical crane load);
// or wind from one side. Its items are positions in DesignLoads, ascending.
using ShortTermLoad = std::vector<int>;

// Every combination of short-term loads that may act together: at most one way of each of
// snow, the crane and wind, in the order of their load numbers.
std::vector<std::vector<ShortTermLoad>> ListShortTermSets();

// The order that settles ties left after the forces: fewer items first, then the lower list
// compared entry by entry in the order of DesignLoads ("1, 2, 3, 8" before "1, 2, 4, 7").
bool RanksBefore(std::span<const int> a, std::span<const int> b);

// "1, 2, 3, 5-, 7".
std::string LoadListText(const LoadList& loads);

enum class Criterion {
  MaxMoment,                  // +Mmax
  MinMoment,                  // -Mmax
  CompressionPositiveMoment,  // Nmax, +M
  CompressionNegativeMoment,  // Nmax, -M
  MaxShear,                   // Qmax
  BoltsPositiveMoment,        // Nmin, +M: the anchor bolts
  BoltsNegativeMoment,        // Nmin, -M
};

// "+Mmax", "Nmax, +M": the file's names.
std::string_view CriterionName(Criterion c);
// "+Mmax", "Nmax+M": the JSON's names.
std::string_view CriterionKey(Criterion c);

// The two rows of the anchor bolts, where load 1 enters at k.
bool IsAnchorBoltsRow(Criterion c);

// Why a row has no combination («—»), from the first test that no combination of its kind
// passes: the row's sign of M (of Q for Qmax) in the sum, then compression where the row seeks
// it, then the count of loads that enter. `NoTension` is for the governing forces only: the
// bolts' rows there had combinations, but none with Z > 0.
enum class NoRowReason {
  None,
  NoForceOfSign,
  NoCompression,
  FewerThanTwoLoads,
  NoLoadEnters,
  NoTension
};

// «M > 0 не возникает ни в одном сочетании», «нет сочетаний с M < 0»: the words after «— ».
std::string_view NoRowReasonText(NoRowReason reason, Criterion c);

// M both ways and the largest compression with either sign of M at every section; at the base
// (section 1) also the largest shear and the two rows of the anchor bolts.
std::vector<Criterion> CriteriaAt(int section);

// How a row weighs forces: the sought force it makes largest, the accompanying force that
// settles zero contributions and ties, and whether a total counts at all. `Direction` is the
// row's sign s, or for Qmax the direction tried; `LowerWidth` is bl, the distance taken
// between the branches in the bolts' rows.
struct RowAim {
  Criterion What = Criterion::MaxMoment;
  double Direction = 1;
  double LowerWidth = 0;
};

double SoughtForce(const RowAim& aim, double M, double N, double Q);
double AccompanyingForce(const RowAim& aim, double M, double N);
bool TotalCounts(const RowAim& aim, double M, double N, double Q);

// The aims a row tries: one, or for Qmax both directions.
std::vector<RowAim> AimsOf(Criterion c, double lowerWidth);

// One combination's loads with their factors and its forces at one section: the permanent
// load's factor times its value, then factor times each short-term item in the order of the
// list.
struct CombinationForces {
  LoadList Loads;
  std::vector<double> Factors;  // one per entry of Loads
  double M = 0;
  double N = 0;
  double Q = 0;
};

CombinationForces SumCombination(const DesignLoadForces& loads, const LoadList& list,
                                 const std::vector<double>& factors, int section);

// A row of the table: the combination the rules choose, or none («—») and why.
struct DesignCombination {
  int Section = 0;
  Criterion What = Criterion::MaxMoment;
  std::optional<CombinationForces> Forces;
  NoRowReason Reason = NoRowReason::None;  // None where there are forces
  // Of the chosen combination, for comparing kinds; in the bolts' rows Sought is Z and
  // BoltForce Z / bl, the pull on one branch's bolts.
  double Sought = 0;
  double Accompanying = 0;
  double BoltForce = 0;
};

// A bolts' row whose combination pulls the bolts (Z > 0); one with Z <= 0 keeps its forces
// on show but needs only the bolts that detailing asks for.
bool BoltsInTension(const DesignCombination& row);

// The rows of one kind for sections 1 to 4, found by trying every combination of short-term
// loads in which each load enters by the row's rule. `lowerWidth` is bl, the distance taken
// between the branches for the bolts. `finite` is cleared when some sum, or a bolts' row's Z or
// Z/bl, leaves the range of doubles.
std::vector<DesignCombination> FindDesignCombinations(const DesignLoadForces& loads,
                                                      const CombinationRules& rules,
                                                      double lowerWidth, CombinationKind kind,
                                                      bool& finite);

// A row that governs the design: a kind's row that no other kind's row beats in both forces.
// A bolts' row without tension neither governs nor keeps another kind's row out.
struct GoverningRow {
  CombinationKind Kind;
  DesignCombination Row;
};

struct GoverningForces {
  int Section = 0;
  Criterion What = Criterion::MaxMoment;
  std::vector<GoverningRow> Rows;          // one or two; none where no kind's row is offered
  NoRowReason Reason = NoRowReason::None;  // where Rows is empty
};

// `rowsByKind[i]` are the rows of `kinds[i]`, each in the order of FindDesignCombinations.
std::vector<GoverningForces> FindGoverningForces(
    const std::vector<CombinationKind>& kinds,
    const std::vector<std::vector<DesignCombination>>& rowsByKind);
