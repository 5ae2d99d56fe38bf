/*
 * Turns a computed run into the plain numbers the trace layout prints. BuildTraceContent copies
 * the typed names and the element table, converts the unit and summary diagrams, then builds one
 * TraceCase per case in run order; RenderTrace writes the result into a ReportFile and returns its
 * bytes.
 */
#include "method_checks/trace_content.h"

#include "method_checks/frame_checks.h"

static TraceDiagram ToTraceDiagram(const ElementDiagrams& d) {
  TraceDiagram t{};
  for (int k = 1; k <= ElementCount; ++k) t[k] = {d[k].MStart, d[k].MMid, d[k].MEnd};
  return t;
}

// Takes one redundant's column out of ElementMoments, whose first index is the element and second
// the redundant.
static TraceDiagram UnitDiagram(const UnitStates& units, int i) {
  ElementDiagrams d{};
  for (int k = 1; k <= ElementCount; ++k) d[k] = units.ElementMoments[k][i];
  return ToTraceDiagram(d);
}

static TraceCase BuildTraceCase(const FrameInput& in, const FrameSolution& run, const CaseSolution& r) {
  TraceCase c;
  c.LoadLine = BuildLoadLine(r.Case, in);
  c.Load = ToTraceDiagram(r.Load.ElementMoments);
  for (int i = 1; i <= UnitStateCount; ++i) {
    for (int k = 1; k <= UnitStateCount; ++k) c.Coefficients[i][k] = r.Formed.G[i][k];
    c.FreeTerms[i] = -r.Formed.G[i][UnitStateCount + 1];  // the matrix holds -Dip
    c.X[i] = r.Used.X[i];
  }
  // X and Final are copied for an unsolved case too, so code that uses them has to look at Solved
  // first.
  c.Solved = r.Solved;
  c.Final = ToTraceDiagram(r.Moments);
  c.Checks = CheckCase(in, run, r);
  return c;
}

TraceContent BuildTraceContent(const FrameInput& in, const FrameSolution& run) {
  TraceContent t;
  t.StudentName = in.StudentName;
  t.GroupName = in.GroupName;
  t.e = run.Table.e;
  t.ek = run.Table.ek;
  t.Length = run.Table.Length;
  t.EJ = run.Table.EJ;
  for (int i = 1; i <= UnitStateCount; ++i) t.Unit[i] = UnitDiagram(run.Units, i);
  t.Summary = ToTraceDiagram(BuildSummaryDiagram(run.Units));
  for (const CaseSolution& r : run.Cases) t.Cases.push_back(BuildTraceCase(in, run, r));
  return t;
}

std::string RenderTrace(const FrameInput& in, const FrameSolution& run) {
  ReportFile f;
  WriteTrace(f, BuildTraceContent(in, run));
  return f.Bytes;
}
