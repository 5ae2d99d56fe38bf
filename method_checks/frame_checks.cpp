#include "method_checks/frame_checks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "solver/canonical_system.h"

CheckFigures CompareSides(std::span<const double> left, std::span<const double> right,
                          std::span<const double> summed) {
  CheckFigures c;
  for (double t : left) c.Left = c.Left + t;
  for (double t : right) c.Right = c.Right + t;
  double scale = 0;
  for (double t : summed) {
    scale = scale + std::fabs(t);
    c.Largest = std::max(c.Largest, std::fabs(t));
  }
  c.Difference = c.Left - c.Right;
  c.Relative = scale == 0 ? 0 : std::fabs(c.Difference) / scale;
  c.Holds = c.Relative < CheckTolerance;
  return c;
}

CheckFigures CompareSides(std::span<const double> left, std::span<const double> right) {
  std::vector<double> summed(left.begin(), left.end());
  summed.insert(summed.end(), right.begin(), right.end());
  return CompareSides(left, right, summed);
}

static MomentOrdinates AddOrdinates(const MomentOrdinates& a, const MomentOrdinates& b) {
  return {a.MStart + b.MStart, a.MMid + b.MMid, a.MEnd + b.MEnd};
}

ElementDiagrams BuildSummaryDiagram(const UnitStates& units) {
  ElementDiagrams ms{};
  for (int k = 1; k <= ElementCount; ++k) {
    const auto& u = units.ElementMoments[k];
    ms[k] = AddOrdinates(AddOrdinates(u[1], u[2]), u[3]);
  }
  return ms;
}

// The products of `unit` with `other` on every element, in element order.
static std::vector<double> ElementProducts(const ElementTable& table, const ElementDiagrams& unit,
                                           const ElementDiagrams& other) {
  std::vector<double> terms;
  for (int k = 1; k <= ElementCount; ++k)
    terms.push_back(MultiplyDiagrams(unit[k], other[k], table.Length[k], table.EJ[k]));
  return terms;
}

static ElementDiagrams UnitDiagram(const UnitStates& units, int i) {
  ElementDiagrams d{};
  for (int k = 1; k <= ElementCount; ++k) d[k] = units.ElementMoments[k][i];
  return d;
}

static MomentOrdinates Magnitudes(const MomentOrdinates& m) {
  return {std::fabs(m.MStart), std::fabs(m.MMid), std::fabs(m.MEnd)};
}

static MomentOrdinates Scaled(const MomentOrdinates& m, double x) {
  return {x * m.MStart, x * m.MMid, x * m.MEnd};
}

// `terms` followed by `more`.
static std::vector<double> Joined(std::vector<double> terms, const std::vector<double>& more) {
  terms.insert(terms.end(), more.begin(), more.end());
  return terms;
}

// What the final diagram M = X1*M1 + X2*M2 + X3*M3 + MP sums on every element, in magnitude:
// |X1*M1| + |X2*M2| + |X3*M3| + |MP|, ordinate by ordinate.
static ElementDiagrams SummedMagnitudes(const UnitStates& units, const Redundants& x,
                                        const LoadState& load) {
  ElementDiagrams d{};
  for (int k = 1; k <= ElementCount; ++k) {
    MomentOrdinates sum = Magnitudes(load.ElementMoments[k]);
    for (int i = 1; i <= UnitStateCount; ++i)
      sum = AddOrdinates(sum, Magnitudes(Scaled(units.ElementMoments[k][i], x.X[i])));
    d[k] = sum;
  }
  return d;
}

// The terms of a base force Xi*Si (i = 1..3) and SP, summed to make it at section s.
static std::vector<double> ForceTerms(const Redundants& x,
                                      const std::array<std::array<double, 4>, 9>& unit,
                                      const PerSection& load, int s) {
  std::vector<double> terms;
  for (int i = 1; i <= UnitStateCount; ++i) terms.push_back(x.X[i] * unit[s][i]);
  terms.push_back(load[s]);
  return terms;
}

// The sum of a base force at sections 1 and 8 against the loads it carries, judged against
// every term that made the two forces and the loads.
static CheckFigures CheckBaseForces(const CaseSolution& r, const PerSection& force,
                                    const std::array<std::array<double, 4>, 9>& unit,
                                    const PerSection& load, const std::vector<double>& loads) {
  return CompareSides(std::vector{force[1], force[SectionCount]}, loads,
                      Joined(Joined(ForceTerms(r.Used, unit, load, 1),
                                    ForceTerms(r.Used, unit, load, SectionCount)),
                             loads));
}

// The horizontal loads of a case, positive from the left column toward the right one, as the
// base shears carry them with the report's sign rules.
static std::vector<double> HorizontalLoads(LoadCase c, const FrameInput& in) {
  switch (c) {
    case LoadCase::Wind: {
      const double height = in.Hu + in.Hl;
      return {ActiveWindCoefficient * in.Fw, PassiveWindCoefficient * in.Fw,
              (ActiveWindCoefficient * in.qw) * height, (PassiveWindCoefficient * in.qw) * height};
    }
    case LoadCase::CraneHorizontal:
      return {-in.T};  // away from the span on the left column
    case LoadCase::SelfWeight:
    case LoadCase::Snow:
    case LoadCase::CraneVertical:
      break;
  }
  return {};
}

// The downward loads of a case with their sign changed: they compress the columns. The roof
// load is the one the columns' axial forces carry, q over the span L between the axes of the
// lower column parts.
static std::vector<double> VerticalLoads(LoadCase c, const FrameInput& in) {
  switch (c) {
    case LoadCase::SelfWeight:
      return {-(in.qr * in.L)};
    case LoadCase::Snow:
      return {-(in.qs * in.L)};
    case LoadCase::CraneVertical:
      return {-in.Dmax, -in.Dmin};
    case LoadCase::Wind:
    case LoadCase::CraneHorizontal:
      break;
  }
  return {};
}

CaseCheckFigures CheckCase(const FrameInput& in, const FrameSolution& run, const CaseSolution& r) {
  const ElementTable& table = run.Table;
  const ElementDiagrams summary = BuildSummaryDiagram(run.Units);
  const auto& G = r.Formed.G;
  std::vector<double> coefficients, freeTerms;
  // Every dik and DiP is a sum of element products: those are what their sides summed.
  std::vector<double> coefficientProducts, freeTermProducts;
  for (int i = 1; i <= UnitStateCount; ++i) {
    const ElementDiagrams mi = UnitDiagram(run.Units, i);
    for (int k = 1; k <= UnitStateCount; ++k) {
      coefficients.push_back(G[i][k]);
      coefficientProducts = Joined(std::move(coefficientProducts),
                                   ElementProducts(table, mi, UnitDiagram(run.Units, k)));
    }
    freeTerms.push_back(-G[i][UnitStateCount + 1]);  // the matrix holds -DiP
    freeTermProducts =
        Joined(std::move(freeTermProducts), ElementProducts(table, mi, r.Load.ElementMoments));
  }

  CaseCheckFigures checks;
  const std::vector<double> dss = ElementProducts(table, summary, summary);
  checks.Universal = CompareSides(dss, coefficients, Joined(dss, coefficientProducts));
  const std::vector<double> dsp = ElementProducts(table, summary, r.Load.ElementMoments);
  checks.Column = CompareSides(dsp, freeTerms, Joined(dsp, freeTermProducts));
  if (r.Solved) {
    ElementDiagrams summaryMagnitudes{};
    for (int k = 1; k <= ElementCount; ++k) summaryMagnitudes[k] = Magnitudes(summary[k]);
    checks.Deformation = CompareSides(
        ElementProducts(table, summary, r.Moments), {},
        ElementProducts(table, summaryMagnitudes, SummedMagnitudes(run.Units, r.Used, r.Load)));
  }
  checks.Horizontal = CheckBaseForces(r, r.Forces.Q, run.Units.SectionQ, r.Load.SectionQ,
                                      HorizontalLoads(r.Case, in));
  checks.Vertical = CheckBaseForces(r, r.Forces.N, run.Units.SectionN, r.Load.SectionN,
                                    VerticalLoads(r.Case, in));
  return checks;
}

std::vector<CaseCheckFigures> CheckForceMethod(const FrameInput& in, const FrameSolution& run) {
  std::vector<CaseCheckFigures> checks;
  for (const CaseSolution& r : run.Cases) checks.push_back(CheckCase(in, run, r));
  return checks;
}
