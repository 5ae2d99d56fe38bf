/*
 * Writes the outcome of one calculation as members of a JSON object that the caller has opened and
 * will close. WriteRunMembers puts the window's texts first, then one object per load case, built
 * from the solution and the check figures computed here, then the combinations and the link check.
 * The helpers each write a key followed by exactly one value, so their order is the order of the
 * output. CheckRunLinks is separate because the caller needs its warning before any JSON is
 * written.
 */
#include "ui/cli/run_json.h"

#include <span>
#include <vector>

#include "method_checks/frame_checks.h"
#include "ui/cli/box_fields.h"
#include "ui/cli/combinations_json.h"

// The names are part of the JSON output, so renaming one changes what readers of it see. A value
// outside the enumerators gives an empty string.
static const char* LoadCaseName(LoadCase c) {
  switch (c) {
    case LoadCase::SelfWeight:
      return "SelfWeight";
    case LoadCase::Snow:
      return "Snow";
    case LoadCase::Wind:
      return "Wind";
    case LoadCase::CraneVertical:
      return "CraneVertical";
    case LoadCase::CraneHorizontal:
      return "CraneHorizontal";
  }
  return "";
}

// Index 0 of every array of the run is storage only.
static void WriteFromOne(JsonWriter& w, std::string_view key, std::span<const double> values) {
  // The key must come directly before its value. `values` needs at least one element, since
  // subspan(1) on an empty span is undefined; an array of nine gives elements 1 to 8.
  WriteKey(w, key);
  WriteNumbers(w, values.subspan(1));
}

// Both sides of a check, their difference and its relative size.
static void WriteCheck(JsonWriter& w, std::string_view key, const CheckFigures& c) {
  WriteKey(w, key);
  BeginObject(w);
  WriteMember(w, "left", c.Left);
  WriteMember(w, "right", c.Right);
  WriteMember(w, "difference", c.Difference);
  WriteMember(w, "relative", c.Relative);
  WriteMember(w, "holds", c.Holds);
  EndObject(w);
}

static void WriteChecks(JsonWriter& w, const CaseCheckFigures& c) {
  WriteKey(w, "checks");
  BeginObject(w);
  WriteCheck(w, "universal", c.Universal);
  WriteCheck(w, "column", c.Column);
  // The key is written either way, with null where this check has no figures, so each case has the
  // same set of members.
  if (c.Deformation)
    WriteCheck(w, "deformation", *c.Deformation);
  else
    WriteMember(w, "deformation", nullptr);
  WriteCheck(w, "horizontal", c.Horizontal);
  WriteCheck(w, "vertical", c.Vertical);
  EndObject(w);
}

static void WriteCase(JsonWriter& w, const CaseSolution& r, const CaseCheckFigures& checks) {
  BeginObject(w);
  WriteMember(w, "case", LoadCaseName(r.Case));
  // Row i is the equation of Xi: delta_i1..delta_i3, and -Delta_iP as its right-hand side.
  WriteKey(w, "coefficients");
  BeginArray(w);
  // Column 0 is skipped like row 0: row 2 gives G[2][1], G[2][2] and G[2][3]. Column 4 of the same
  // rows holds the right-hand sides, written below as free_terms.
  for (int i = 1; i <= 3; ++i) WriteNumbers(w, std::span(r.Formed.G[i]).subspan(1, 3));
  EndArray(w);
  WriteKey(w, "free_terms");
  BeginArray(w);
  for (int i = 1; i <= 3; ++i) WriteNumber(w, r.Formed.G[i][4]);
  EndArray(w);
  WriteMember(w, "solved", r.Solved);
  WriteFromOne(w, "X", r.Used.X);
  WriteFromOne(w, "M", r.Forces.M);
  WriteFromOne(w, "N", r.Forces.N);
  WriteFromOne(w, "Q", r.Forces.Q);
  WriteChecks(w, checks);
  EndObject(w);
}

static void WriteLinks(JsonWriter& w, const std::optional<LinkStiffness>& links) {
  WriteKey(w, "rigid_links");
  // The key is already out, so null has to follow it; leaving without a value would break the
  // object.
  if (!links) return WriteNull(w);
  BeginObject(w);
  WriteMember(w, "warns", links->Warns);
  WriteMember(w, "largest_difference_percent", links->LargestPercent);
  if (links->Warns)
    WriteMember(w, "warning", links->Warning);
  else
    WriteMember(w, "warning", nullptr);
  EndObject(w);
}

void WriteRunMembers(JsonWriter& w, const FormTexts& before, const FormTexts& after,
                     const RunOutcome& outcome, bool written,
                     const std::optional<LinkStiffness>& links, const CombinationRules& rules) {
  WriteMember(w, "caption", after.Label25);
  WriteKey(w, "changed");
  BeginObject(w);
  for (const ChangedBox& box : ListChangedBoxes(before, after)) WriteMember(w, box.Key, box.Text);
  EndObject(w);
  WriteKey(w, "surface");
  WriteStrings(w, after.SurfaceLines);
  WriteKey(w, "notes");
  WriteStrings(w, outcome.Notes);
  if (outcome.FileName.empty())
    WriteMember(w, "file", nullptr);
  else
    WriteMember(w, "file", outcome.FileName);
  WriteMember(w, "written", written);
  WriteKey(w, "cases");
  BeginArray(w);
  // The checks are matched to the cases by index, so both lists must keep the same order, and
  // there must be no more checks than cases. No checks give an empty array.
  const std::vector<CaseCheckFigures> checks = CheckForceMethod(outcome.Input, outcome.Solution);
  for (std::size_t c = 0; c < checks.size(); ++c)
    WriteCase(w, outcome.Solution.Cases[c], checks[c]);
  EndArray(w);
  WriteKey(w, "combinations");
  WriteCombinationsJson(w, outcome, rules);
  WriteLinks(w, links);
}

std::optional<LinkStiffness> CheckRunLinks(const RunOutcome& outcome) {
  // The empty result becomes null under rigid_links and an empty warning text in RunOneStudent.
  if (outcome.Solution.Cases.empty()) return std::nullopt;
  return CheckLinkStiffness(outcome.Input, outcome.Solution);
}
