#include "combinations/combination_search.h"

#include <algorithm>
#include <array>
#include <cmath>

std::string_view LoadCodeName(LoadCode code) {
  return code == LoadCode::Snip1985 ? "СНиП 2.01.07-85" : "СП 20.13330.2016";
}

// The order counts when this list is handed to FindGoverningForces: of two equal rows, the one of
// the earlier kind is kept.
std::vector<CombinationKind> KindsOf(LoadCode code) {
  if (code == LoadCode::Snip1985)
    return {CombinationKind::OneShortTerm, CombinationKind::SeveralShortTerm};
  return {CombinationKind::Ranked};
}

std::string KindName(CombinationKind kind) {
  switch (kind) {
    case CombinationKind::OneShortTerm:
      return "psi = 1.0";
    case CombinationKind::SeveralShortTerm:
      return "psi = 0.9";
    case CombinationKind::Ranked:
      return "1.0/0.9/0.7";
  }
  return "";
}

// With a roof factor of 1.1 the permanent load enters the bolt rows at 0.9 / 1.1, about 0.818. The
// factor must not be zero; ReadRoofLoadFactor lets through positive numbers only.
double AnchorFactor(const CombinationRules& rules) { return 0.9 / rules.RoofLoadFactor; }

// Braking is listed only together with a vertical crane load, never alone. The inner loop needs
// the braking indices to be consecutive from BrakingLeftPlus to BrakingRightMinus. With n of them
// there are 2 · (1 + n) ways.
static std::vector<ShortTermLoad> CraneWays() {
  std::vector<ShortTermLoad> ways;
  for (int vertical : {DmaxLeft, DmaxRight}) {
    ways.push_back({vertical});
    for (int braking = BrakingLeftPlus; braking <= BrakingRightMinus; ++braking)
      ways.push_back({vertical, braking});
  }
  return ways;
}

std::vector<std::vector<ShortTermLoad>> ListShortTermSets() {
  // Each group's ways of acting; an empty way leaves the group out.
  const std::vector<ShortTermLoad> none = {{}};
  std::vector<ShortTermLoad> snow = {{}, {SnowLoad}}, crane = none,
                             wind = {{}, {WindFromLeft}, {WindFromRight}};
  for (const ShortTermLoad& way : CraneWays()) crane.push_back(way);
  std::vector<std::vector<ShortTermLoad>> sets;
  for (const ShortTermLoad& s : snow)
    for (const ShortTermLoad& c : crane)
      for (const ShortTermLoad& w : wind) {
        std::vector<ShortTermLoad>& set = sets.emplace_back();
        for (const ShortTermLoad* way : {&s, &c, &w})
          if (!way->empty()) set.push_back(*way);
      }
  return sets;
}

bool RanksBefore(std::span<const int> a, std::span<const int> b) {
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
    case Criterion::CompressionPositiveMoment:
      return "Nmax, +M";
    case Criterion::CompressionNegativeMoment:
      return "Nmax, -M";
    case Criterion::MaxShear:
      return "Qmax";
    case Criterion::BoltsPositiveMoment:
      return "Анкерные болты, +M";
    case Criterion::BoltsNegativeMoment:
      return "Анкерные болты, -M";
  }
  return "";
}

// The same criteria without the comma and space of the displayed name; those whose name has
// neither share it through the default branch.
std::string_view CriterionKey(Criterion c) {
  switch (c) {
    case Criterion::CompressionPositiveMoment:
      return "Nmax+M";
    case Criterion::CompressionNegativeMoment:
      return "Nmax-M";
    case Criterion::BoltsPositiveMoment:
      return "Nmin+M";
    case Criterion::BoltsNegativeMoment:
      return "Nmin-M";
    default:
      return CriterionName(c);
  }
}

// Section 1 alone gets the shear and anchor-bolt rows. The order returned here is the order of the
// rows in the results.
std::vector<Criterion> CriteriaAt(int section) {
  std::vector<Criterion> criteria = {Criterion::MaxMoment, Criterion::MinMoment,
                                     Criterion::CompressionPositiveMoment,
                                     Criterion::CompressionNegativeMoment};
  if (section == 1)
    criteria.insert(criteria.end(), {Criterion::MaxShear, Criterion::BoltsPositiveMoment,
                                     Criterion::BoltsNegativeMoment});
  return criteria;
}

bool IsAnchorBoltsRow(Criterion c) {
  return c == Criterion::BoltsPositiveMoment || c == Criterion::BoltsNegativeMoment;
}

static bool IsCompressionRow(Criterion c) {
  return c == Criterion::CompressionPositiveMoment || c == Criterion::CompressionNegativeMoment;
}

// The sign s of a row that seeks one direction of M; Qmax tries both.
static bool SeeksNegativeMoment(Criterion c) {
  return c == Criterion::MinMoment || c == Criterion::CompressionNegativeMoment ||
         c == Criterion::BoltsNegativeMoment;
}

std::string_view NoRowReasonText(NoRowReason reason, Criterion c) {
  const bool negative = SeeksNegativeMoment(c);
  switch (reason) {
    case NoRowReason::None:
      return "";
    case NoRowReason::NoForceOfSign:
      if (c == Criterion::MaxShear) return "Q = 0 во всех сочетаниях";
      return negative ? "нет сочетаний с M < 0" : "M > 0 не возникает ни в одном сочетании";
    case NoRowReason::NoCompression:
      return negative ? "нет сжатия ни в одном сочетании с M < 0"
                      : "нет сжатия ни в одном сочетании с M > 0";
    case NoRowReason::FewerThanTwoLoads:
      return "меньше двух неблагоприятных кратковременных нагрузок";
    case NoRowReason::NoLoadEnters:
      return "нет сочетания, в котором каждая нагрузка неблагоприятна";
    case NoRowReason::NoTension:
      return "растяжения нет";
  }
  return "";
}

bool BoltsInTension(const DesignCombination& row) {
  return IsAnchorBoltsRow(row.What) && row.Forces && row.Sought > 0;
}

// N is positive in tension, so the compression is -N.
double SoughtForce(const RowAim& aim, double M, double N, double Q) {
  // Direction is 1 or -1 as set by AimsOf, and it makes "larger is worse" true for every
  // criterion. For MinMoment a moment of -50 gives -1 · -50 = 50, which beats the 30 of a moment
  // of -30.
  const double s = aim.Direction;
  switch (aim.What) {
    case Criterion::MaxMoment:
    case Criterion::MinMoment:
      return s * M;
    case Criterion::CompressionPositiveMoment:
    case Criterion::CompressionNegativeMoment:
      return -N;
    case Criterion::MaxShear:
      return s * Q;
    case Criterion::BoltsPositiveMoment:
    case Criterion::BoltsNegativeMoment:
      // The bolts' branch is pulled by s·M / bl + N / 2; times bl it is s·M + N·bl/2.
      return s * M + N * aim.LowerWidth / 2;
  }
  return 0;
}

// The second force that decides between equal sought forces, again with larger meaning worse: the
// compression for a moment row, the size of the moment for a shear row, and the moment in the
// row's own direction for the others.
double AccompanyingForce(const RowAim& aim, double M, double N) {
  switch (aim.What) {
    case Criterion::MaxMoment:
    case Criterion::MinMoment:
      return -N;
    case Criterion::MaxShear:
      return std::fabs(M);
    default:
      return aim.Direction * M;
  }
}

// Whether the total has the row's sign: s·Q > 0 for Qmax, s·M > 0 for every other row.
static bool HasRowSign(const RowAim& aim, double M, double Q) {
  return aim.Direction * (aim.What == Criterion::MaxShear ? Q : M) > 0;
}

bool TotalCounts(const RowAim& aim, double M, double N, double Q) {
  return HasRowSign(aim, M, Q) && (!IsCompressionRow(aim.What) || -N > 0);
}

std::vector<RowAim> AimsOf(Criterion c, double lowerWidth) {
  if (c == Criterion::MaxShear) return {{c, 1, lowerWidth}, {c, -1, lowerWidth}};
  return {{c, SeeksNegativeMoment(c) ? -1.0 : 1.0, lowerWidth}};
}

// M, N and Q of a combination: the permanent load's factor times its value, then each
// further item's.
template <typename Sum>
static void SumForces(const DesignLoadForces& loads, std::span<const int> list,
                      std::span<const double> factors, int section, Sum& sum) {
  const SectionForces& permanent = loads[list.front()];
  sum.M = factors.front() * permanent.M[section];
  sum.N = factors.front() * permanent.N[section];
  sum.Q = factors.front() * permanent.Q[section];
  for (std::size_t i = 1; i < list.size(); ++i) {
    const SectionForces& shortTerm = loads[list[i]];
    sum.M = sum.M + factors[i] * shortTerm.M[section];
    sum.N = sum.N + factors[i] * shortTerm.N[section];
    sum.Q = sum.Q + factors[i] * shortTerm.Q[section];
  }
}

CombinationForces SumCombination(const DesignLoadForces& loads, const LoadList& list,
                                 const std::vector<double>& factors, int section) {
  CombinationForces sum{.Loads = list, .Factors = factors};
  SumForces(loads, list, factors, section, sum);
  return sum;
}

// The search tries every set for every row: its combinations live on the stack. A set holds
// at most three short-term loads (snow, the crane, wind) and a combination five items (the
// permanent load, snow, a crane's Dmax and braking force, wind).
using SetFactors = std::array<double, 3>;
inline constexpr std::size_t MostItems = 5;

struct TriedCombination {
  std::array<int, MostItems> Loads{};
  std::array<double, MostItems> Factors{};
  std::size_t Count = 0;
  double M = 0, N = 0, Q = 0;

  std::span<const int> LoadSpan() const { return {Loads.data(), Count}; }
};

static CombinationForces KeptForces(const TriedCombination& c) {
  return {.Loads = LoadList(c.Loads.begin(), c.Loads.begin() + c.Count),
          .Factors = std::vector<double>(c.Factors.begin(), c.Factors.begin() + c.Count),
          .M = c.M,
          .N = c.N,
          .Q = c.Q};
}

// A short-term load's own forces at a factor: the sum of its items, each at that factor.
struct OwnForces {
  double M = 0, N = 0, Q = 0;
};

static OwnForces ForcesOf(const DesignLoadForces& loads, const ShortTermLoad& load, double factor,
                          int section) {
  OwnForces f;
  for (std::size_t i = 0; i < load.size(); ++i) {
    const SectionForces& item = loads[load[i]];
    f.M = i == 0 ? factor * item.M[section] : f.M + factor * item.M[section];
    f.N = i == 0 ? factor * item.N[section] : f.N + factor * item.N[section];
    f.Q = i == 0 ? factor * item.Q[section] : f.Q + factor * item.Q[section];
  }
  return f;
}

static double OwnSought(const RowAim& aim, const OwnForces& f) {
  return SoughtForce(aim, f.M, f.N, f.Q);
}

// Each load's factor, in the order of `set`: the kind's factor, or under the ranked kind 1.0,
// 0.9, then 0.7 by the contributions at factor 1, the lower load first where they are equal.
static SetFactors FactorsOf(const DesignLoadForces& loads, const RowAim& aim, CombinationKind kind,
                            const std::vector<ShortTermLoad>& set, int section) {
  SetFactors factors{};
  if (kind != CombinationKind::Ranked) {
    factors.fill(kind == CombinationKind::OneShortTerm ? 1.0 : 0.9);
    return factors;
  }
  std::array<std::size_t, 3> order{};
  std::array<double, 3> contribution{};
  for (std::size_t i = 0; i < set.size(); ++i) {
    contribution[i] = OwnSought(aim, ForcesOf(loads, set[i], 1, section));
    // A stable insertion by falling contribution: a load passes only a smaller one.
    std::size_t at = i;
    for (; at > 0 && contribution[i] > contribution[order[at - 1]]; --at) order[at] = order[at - 1];
    order[at] = i;
  }
  for (std::size_t rank = 0; rank < set.size(); ++rank)
    factors[order[rank]] = rank == 0 ? 1.0 : rank == 1 ? 0.9 : 0.7;
  return factors;
}

// The empty set passes for OneShortTerm and Ranked, so the permanent load alone is a candidate
// there. SeveralShortTerm starts at two loads, counted by groups: a vertical crane load with its
// braking is one.
static bool CountFits(CombinationKind kind, std::size_t shortTerm) {
  switch (kind) {
    case CombinationKind::OneShortTerm:
      return shortTerm <= 1;
    case CombinationKind::SeveralShortTerm:
      return shortTerm >= 2;
    case CombinationKind::Ranked:
      return true;
  }
  return false;
}

// The combination of the permanent load at `permanentFactor` and `set`, the loads of `set`
// at `factors`, leaving out the load at position `skipped` (none when it is set.size()).
// Its items after the permanent load ascending by position in DesignLoads (then by factor).
static TriedCombination Combine(const DesignLoadForces& loads, double permanentFactor,
                                const std::vector<ShortTermLoad>& set, const SetFactors& factors,
                                std::size_t skipped, int section) {
  TriedCombination c;
  c.Loads[0] = PermanentLoad;
  c.Factors[0] = permanentFactor;
  c.Count = 1;
  for (std::size_t i = 0; i < set.size(); ++i)
    if (i != skipped)
      for (int item : set[i]) {
        std::size_t at = c.Count++;
        for (;
             at > 1 && std::pair(item, factors[i]) < std::pair(c.Loads[at - 1], c.Factors[at - 1]);
             --at) {
          c.Loads[at] = c.Loads[at - 1];
          c.Factors[at] = c.Factors[at - 1];
        }
        c.Loads[at] = item;
        c.Factors[at] = factors[i];
      }
  SumForces(loads, c.LoadSpan(), std::span<const double>(c.Factors.data(), c.Count), section, c);
  return c;
}

// The rule of entry: a load enters where its own contribution to the sought force is
// positive, or zero and the accompanying force is worse with it than without it.
static bool EveryLoadEnters(const DesignLoadForces& loads, const RowAim& aim,
                            double permanentFactor, const std::vector<ShortTermLoad>& set,
                            const SetFactors& factors, const TriedCombination& total, int section) {
  for (std::size_t i = 0; i < set.size(); ++i) {
    const double contribution = OwnSought(aim, ForcesOf(loads, set[i], factors[i], section));
    if (contribution > 0) continue;
    if (contribution < 0) return false;
    const TriedCombination without = Combine(loads, permanentFactor, set, factors, i, section);
    if (!(AccompanyingForce(aim, total.M, total.N) > AccompanyingForce(aim, without.M, without.N)))
      return false;
  }
  return true;
}

struct Candidate {
  TriedCombination Forces;
  double Sought = 0;
  double Accompanying = 0;
};

// The more unfavourable sought force, then accompanying force, then the rank of the list.
static bool Beats(const Candidate& a, const Candidate& b) {
  if (a.Sought != b.Sought) return a.Sought > b.Sought;
  if (a.Accompanying != b.Accompanying) return a.Accompanying > b.Accompanying;
  return RanksBefore(a.Forces.LoadSpan(), b.Forces.LoadSpan());
}

static bool AllFinite(const TriedCombination& f) {
  return std::isfinite(f.M) && std::isfinite(f.N) && std::isfinite(f.Q);
}

std::vector<DesignCombination> FindDesignCombinations(const DesignLoadForces& loads,
                                                      const CombinationRules& rules,
                                                      double lowerWidth, CombinationKind kind,
                                                      bool& finite) {
  // The sets depend on nothing: listed once, not for every kind of every run.
  static const std::vector<std::vector<ShortTermLoad>> sets = ListShortTermSets();
  std::vector<DesignCombination> rows;
  for (int section = 1; section <= 4; ++section)
    for (Criterion c : CriteriaAt(section)) {
      const double permanentFactor = IsAnchorBoltsRow(c) ? AnchorFactor(rules) : 1.0;
      std::optional<Candidate> best;
      bool anyOfSign = false, anyCounting = false;
      for (const RowAim& aim : AimsOf(c, lowerWidth))
        for (const std::vector<ShortTermLoad>& set : sets) {
          if (!CountFits(kind, set.size())) continue;
          const SetFactors factors = FactorsOf(loads, aim, kind, set, section);
          Candidate candidate;
          candidate.Forces = Combine(loads, permanentFactor, set, factors, set.size(), section);
          const TriedCombination& f = candidate.Forces;
          finite = finite && AllFinite(f);
          anyOfSign = anyOfSign || HasRowSign(aim, f.M, f.Q);
          if (!TotalCounts(aim, f.M, f.N, f.Q)) continue;
          anyCounting = true;
          if (!EveryLoadEnters(loads, aim, permanentFactor, set, factors, f, section)) continue;
          candidate.Sought = SoughtForce(aim, f.M, f.N, f.Q);
          candidate.Accompanying = AccompanyingForce(aim, f.M, f.N);
          if (!best || Beats(candidate, *best)) best = candidate;
        }
      DesignCombination& row = rows.emplace_back();
      row.Section = section;
      row.What = c;
      if (best) {
        row.Forces = KeptForces(best->Forces);
        row.Sought = best->Sought;
        row.Accompanying = best->Accompanying;
        if (IsAnchorBoltsRow(c)) {
          // Z and Z/bl are printed too: a narrow lower part can take either out of range.
          row.BoltForce = row.Sought / lowerWidth;
          finite = finite && std::isfinite(row.Sought) && std::isfinite(row.BoltForce);
        }
      } else {
        row.Reason = !anyOfSign                                  ? NoRowReason::NoForceOfSign
                     : !anyCounting                              ? NoRowReason::NoCompression
                     : kind == CombinationKind::SeveralShortTerm ? NoRowReason::FewerThanTwoLoads
                                                                 : NoRowReason::NoLoadEnters;
      }
    }
  return rows;
}

// A row the governing forces may take: one with a combination, in the bolts' rows one that
// pulls the bolts.
static bool IsOffered(const DesignCombination& row) {
  return row.Forces && (!IsAnchorBoltsRow(row.What) || BoltsInTension(row));
}

// Whether `b` keeps `a` out of the governing forces: at least as unfavourable in both forces
// and more so in one, or equal in both and of an earlier kind.
static bool KeepsOut(const DesignCombination& b, std::size_t kindB, const DesignCombination& a,
                     std::size_t kindA) {
  // Take `a` with sought 100 and accompanying 40. A row with 100 and 50 keeps it out, but one with
  // 110 and 30 does not, since its accompanying force is milder.
  if (b.Sought < a.Sought || b.Accompanying < a.Accompanying) return false;
  if (b.Sought > a.Sought || b.Accompanying > a.Accompanying) return true;
  // Only one of two equal rows is dropped, because the test on the index holds in one direction
  // only.
  return kindB < kindA;
}

std::vector<GoverningForces> FindGoverningForces(
    const std::vector<CombinationKind>& kinds,
    const std::vector<std::vector<DesignCombination>>& rowsByKind) {
  std::vector<GoverningForces> governing;
  if (rowsByKind.empty()) return governing;
  for (std::size_t r = 0; r < rowsByKind.front().size(); ++r) {
    const DesignCombination& first = rowsByKind.front()[r];
    GoverningForces& g = governing.emplace_back();
    g.Section = first.Section;
    g.What = first.What;
    bool anyForces = false;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      const DesignCombination& row = rowsByKind[k][r];
      anyForces = anyForces || row.Forces.has_value();
      // Where no kind has a combination, the reason that goes furthest down the row's tests.
      g.Reason = std::max(g.Reason, row.Reason);
      if (!IsOffered(row)) continue;
      bool kept = true;
      for (std::size_t other = 0; other < kinds.size(); ++other)
        if (other != k && IsOffered(rowsByKind[other][r]) &&
            KeepsOut(rowsByKind[other][r], other, row, k))
          kept = false;
      if (kept) g.Rows.push_back({kinds[k], row});
    }
    if (!g.Rows.empty())
      g.Reason = NoRowReason::None;
    else if (anyForces)
      g.Reason = NoRowReason::NoTension;
  }
  return governing;
}
