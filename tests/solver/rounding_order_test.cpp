#include <gtest/gtest.h>

#include <string>

#include "tests/support/inexact_frame.h"
#include "tests/support/same_bits.h"
#include "tests/solver/solver_test_frame.h"

// The report prints the last digits of the section forces, so the coefficients, the free terms
// and the superposition must round exactly as their formulas are written. The expected values
// are written out here from those formulas, on a frame with inexact inputs, for every load
// case, and compared bit for bit.

namespace {

struct Model {
  ElementTable table;
  UnitStates units;
  LoadState load;
};

Model BuildModel(const FrameInput& in, LoadCase c) {
  Model m{BuildElementTable(in), {}, {}};
  m.units = BuildUnitStates(in, m.table);
  BuildLoadState(c, in, m.table, m.load);
  return m;
}

const char* Name(LoadCase c) {
  switch (c) {
    case LoadCase::SelfWeight:
      return "self weight";
    case LoadCase::Snow:
      return "snow";
    case LoadCase::Wind:
      return "wind";
    case LoadCase::CraneVertical:
      return "crane vertical";
    case LoadCase::CraneHorizontal:
      return "crane horizontal";
  }
  return "";
}

// Simpson's rule, weights 1, 4, 1: the start product, plus 4 times the unit middle ordinate
// times the other middle ordinate, plus the end product; times the length; divided by 6 EJ.
double Simpson(const MomentOrdinates& u, const MomentOrdinates& o, double length, double ej) {
  return ((u.MStart * o.MStart + (4 * u.MMid) * o.MMid) + u.MEnd * o.MEnd) * length / (6 * ej);
}

}  // namespace

// Each coefficient and each free term is its own sum over elements 1 to 10 in increasing order,
// starting from zero; the free terms subtract the unit-load products.
TEST(CanonicalSystem, SumsRoundAsWritten) {
  const FrameInput in = InexactFrame();
  for (const LoadCase c : LoadCasesInRunOrder) {
    SCOPED_TRACE(Name(c));
    const Model m = BuildModel(in, c);
    CanonicalSystem g;
    FormCanonicalSystem(m.table, m.units, m.load, g);
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        double delta = 0;
        for (int k = 1; k <= 10; ++k)
          delta = delta + Simpson(m.units.ElementMoments[k][i], m.units.ElementMoments[k][j],
                                  m.table.Length[k], m.table.EJ[k]);
        EXPECT_TRUE(SameBits(g.G[i][j], delta)) << "delta " << i << j;
      }
      double free = 0;
      for (int k = 1; k <= 10; ++k)
        free = free - Simpson(m.units.ElementMoments[k][i], m.load.ElementMoments[k],
                              m.table.Length[k], m.table.EJ[k]);
      EXPECT_TRUE(SameBits(g.G[i][4], free)) << "free term " << i;
    }
  }
}

// M(s) = ((X1 u1 + X2 u2) + X3 u3) + p at the element end of the section; N and Q start from
// zero, add X(i) times the unit value for i = 1, 2, 3 and then the load value. The redundants
// are those the run solves for each case, and also a set of round-off-prone values given here.
TEST(SectionForces, SuperpositionRoundsAsWritten) {
  struct End {
    int element;
    double MomentOrdinates::*ordinate;
  };
  const End ends[] = {{0, nullptr},
                      {1, &MomentOrdinates::MStart},
                      {1, &MomentOrdinates::MEnd},
                      {4, &MomentOrdinates::MStart},
                      {4, &MomentOrdinates::MEnd},
                      {7, &MomentOrdinates::MEnd},
                      {7, &MomentOrdinates::MStart},
                      {10, &MomentOrdinates::MEnd},
                      {10, &MomentOrdinates::MStart}};
  const FrameInput in = InexactFrame();
  for (const LoadCase c : LoadCasesInRunOrder) {
    const Model m = BuildModel(in, c);
    const CaseSolution solved = RunCase(in, c);
    ASSERT_TRUE(solved.Solved) << Name(c);
    struct Set {
      const char* name;
      Redundants x;
    };
    const Set sets[] = {{"solved", solved.Used}, {"given", Redundants{{0, 3.3, -1.7, 4.3}}}};
    for (const auto& [name, x] : sets) {
      SCOPED_TRACE(std::string(Name(c)) + ", " + name + " redundants");
      const SectionForces f = ComputeSectionForces(x, m.units, m.load);
      const double X1 = x.X[1], X2 = x.X[2], X3 = x.X[3];
      for (int s = 1; s <= SectionCount; ++s) {
        const auto& u = m.units.ElementMoments[ends[s].element];
        const auto at = ends[s].ordinate;
        const double p = m.load.ElementMoments[ends[s].element].*at;
        EXPECT_TRUE(SameBits(f.M[s], ((X1 * (u[1].*at) + X2 * (u[2].*at)) + X3 * (u[3].*at)) + p))
            << "M(" << s << ")";
        double n = 0, q = 0;
        for (int i = 1; i <= 3; ++i) {
          n = n + x.X[i] * m.units.SectionN[s][i];
          q = q + x.X[i] * m.units.SectionQ[s][i];
        }
        n = n + m.load.SectionN[s];
        q = q + m.load.SectionQ[s];
        EXPECT_TRUE(SameBits(f.N[s], n)) << "N(" << s << ")";
        EXPECT_TRUE(SameBits(f.Q[s], q)) << "Q(" << s << ")";
      }
    }
  }
}
