/*
 * Turns a computed run into the plain numbers the trace layout prints, then into the bytes of the
 * file. RenderTrace has BuildTraceContent gather the content and WriteTrace lay it out in memory.
 * What belongs to the run, such as the unit diagrams and coefficient products, is stored once, and
 * each case adds its loads, equations, redundants, final diagram and checks. Element products are
 * worked out again here from the solver's ordinates, while coefficients and free terms come from
 * the equations as formed.
 */
#include "method_checks/trace_content.h"

#include <functional>

#include "method_checks/frame_checks.h"
#include "solver/canonical_system.h"

static TraceDiagram ToTraceDiagram(const ElementDiagrams& d) {
  TraceDiagram t{};
  for (int k = 1; k <= ElementCount; ++k) t[k] = {d[k].MStart, d[k].MMid, d[k].MEnd};
  return t;
}

static TraceDiagram UnitDiagram(const UnitStates& units, int i) {
  ElementDiagrams d{};
  for (int k = 1; k <= ElementCount; ++k) d[k] = units.ElementMoments[k][i];
  return ToTraceDiagram(d);
}

// Each element's product of unit diagram i and `other`, as the canonical system sums them.
static SimpsonTerms ProductsOf(const ElementTable& table, const UnitStates& units, int i,
                               const std::function<const MomentOrdinates&(int)>& other) {
  // The zeroed start matters: Sum accumulates from it, and entry 0 is never filled because
  // elements count from 1.
  SimpsonTerms terms{};
  for (int k = 1; k <= ElementCount; ++k) {
    const MomentOrdinates& a = units.ElementMoments[k][i];
    const MomentOrdinates& b = other(k);
    terms.Terms[k] = {table.Length[k],
                      table.EJ[k],
                      {a.MStart, a.MMid, a.MEnd},
                      {b.MStart, b.MMid, b.MEnd},
                      MultiplyDiagrams(a, b, table.Length[k], table.EJ[k])};
    terms.Sum = terms.Sum + terms.Terms[k].Product;
  }
  return terms;
}

static TraceCase BuildTraceCase(const FrameInput& in, const FrameSolution& run,
                                const CaseSolution& r) {
  TraceCase c;
  c.LoadLine = BuildLoadLine(r.Case, in);
  c.Load = ToTraceDiagram(r.Load.ElementMoments);
  for (int i = 1; i <= UnitStateCount; ++i) {
    for (int k = 1; k <= UnitStateCount; ++k) c.Coefficients[i][k] = r.Formed.G[i][k];
    // A stored -12 becomes a free term of 12, which lets the layout print the equation with every
    // term on the left and 0 on the right.
    c.FreeTerms[i] = -r.Formed.G[i][UnitStateCount + 1];  // the matrix holds -Dip
    // The lambda must return a reference: a copy would be gone before ProductsOf reads it.
    c.FreeTermProducts[i] = ProductsOf(
        run.Table, run.Units, i, [&](int k) -> const auto& { return r.Load.ElementMoments[k]; });
    // Copied for unsolved cases too, since the layout prints these values under its no-solution
    // note.
    c.X[i] = r.Used.X[i];
  }
  c.Solved = r.Solved;
  c.Final = ToTraceDiagram(r.Moments);
  c.Checks = CheckCase(in, run, r);
  return c;
}

TraceContent BuildTraceContent(const FrameInput& in, const FrameSolution& run,
                               std::string_view linkWarning) {
  TraceContent t;
  t.StudentName = in.StudentName;
  t.GroupName = in.GroupName;
  t.LinkWarning = linkWarning;
  t.e = run.Table.e;
  t.ek = run.Table.ek;
  t.Length = run.Table.Length;
  t.EJ = run.Table.EJ;
  for (int i = 1; i <= UnitStateCount; ++i) t.Unit[i] = UnitDiagram(run.Units, i);
  t.Summary = ToTraceDiagram(BuildSummaryDiagram(run.Units));
  for (int i = 1; i <= UnitStateCount; ++i)
    for (int k = 1; k <= UnitStateCount; ++k)
      t.CoefficientProducts[i][k] = ProductsOf(
          run.Table, run.Units,
          i, [&](int e) -> const auto& { return run.Units.ElementMoments[e][k]; });
  for (const CaseSolution& r : run.Cases) t.Cases.push_back(BuildTraceCase(in, run, r));
  return t;
}

std::string RenderTrace(const FrameInput& in, const FrameSolution& run,
                        std::string_view linkWarning) {
  ReportFile f;
  WriteTrace(f, BuildTraceContent(in, run, linkWarning));
  return f.Bytes;
}
