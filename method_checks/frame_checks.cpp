#include "method_checks/frame_checks.h"

#include <cmath>

#include "solver/canonical_system.h"

CheckFigures CompareSides(std::span<const double> left, std::span<const double> right) {
  CheckFigures c;
  double scale = 0;
  for (double t : left) {
    c.Left = c.Left + t;
    scale = scale + std::fabs(t);
  }
  for (double t : right) {
    c.Right = c.Right + t;
    scale = scale + std::fabs(t);
  }
  c.Difference = c.Left - c.Right;
  c.Relative = scale == 0 ? 0 : std::fabs(c.Difference) / scale;
  c.Holds = c.Relative < CheckTolerance;
  return c;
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

// The products of Ms with `other` on every element, in element order.
static std::vector<double> ProductsWithSummary(const ElementTable& table,
                                               const ElementDiagrams& summary,
                                               const ElementDiagrams& other) {
  std::vector<double> terms;
  for (int k = 1; k <= ElementCount; ++k)
    terms.push_back(MultiplyDiagrams(summary[k], other[k], table.Length[k], table.EJ[k]));
  return terms;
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
  const ElementDiagrams summary = BuildSummaryDiagram(run.Units);
  const auto& G = r.Formed.G;
  std::vector<double> coefficients, freeTerms;
  for (int i = 1; i <= UnitStateCount; ++i) {
    for (int k = 1; k <= UnitStateCount; ++k) coefficients.push_back(G[i][k]);
    freeTerms.push_back(-G[i][UnitStateCount + 1]);  // the matrix holds -Dip
  }

  CaseCheckFigures checks;
  checks.Universal = CompareSides(ProductsWithSummary(run.Table, summary, summary), coefficients);
  checks.Column =
      CompareSides(ProductsWithSummary(run.Table, summary, r.Load.ElementMoments), freeTerms);
  if (r.Solved)
    checks.Deformation = CompareSides(ProductsWithSummary(run.Table, summary, r.Moments), {});
  const SectionForces& f = r.Forces;
  checks.Horizontal =
      CompareSides(std::vector{f.Q[1], f.Q[SectionCount]}, HorizontalLoads(r.Case, in));
  checks.Vertical = CompareSides(std::vector{f.N[1], f.N[SectionCount]}, VerticalLoads(r.Case, in));
  return checks;
}

std::vector<CaseCheckFigures> CheckRun(const FrameInput& in, const FrameSolution& run) {
  std::vector<CaseCheckFigures> checks;
  for (const CaseSolution& r : run.Cases) checks.push_back(CheckCase(in, run, r));
  return checks;
}
