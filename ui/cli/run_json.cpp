#include "ui/cli/run_json.h"

#include <span>
#include <vector>

#include "method_checks/frame_checks.h"
#include "ui/cli/box_fields.h"
#include "ui/cli/combinations_json.h"
#include "rigid_links/link_stiffness.h"

using nlohmann::ordered_json;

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
static ordered_json FromOne(std::span<const double> values) {
  return std::vector<double>(values.begin() + 1, values.end());
}

// Both sides of a check, their difference and its relative size.
static ordered_json BuildCheckJson(const CheckFigures& c) {
  return {{"left", c.Left},         {"right", c.Right}, {"difference", c.Difference},
          {"relative", c.Relative}, {"holds", c.Holds}};
}

static ordered_json BuildChecksJson(const CaseCheckFigures& c) {
  return {
      {"universal", BuildCheckJson(c.Universal)},
      {"column", BuildCheckJson(c.Column)},
      {"deformation", c.Deformation ? BuildCheckJson(*c.Deformation) : ordered_json()},
      {"horizontal", BuildCheckJson(c.Horizontal)},
      {"vertical", BuildCheckJson(c.Vertical)},
  };
}

static ordered_json BuildCaseJson(const CaseSolution& r, const CaseCheckFigures& checks) {
  // Row i is the equation of Xi: delta_i1..delta_i3, and -Delta_iP as its right-hand side.
  ordered_json coefficients = ordered_json::array();
  ordered_json freeTerms = ordered_json::array();
  for (int i = 1; i <= 3; ++i) {
    const auto& g = r.Formed.G[i];
    coefficients.push_back({g[1], g[2], g[3]});
    freeTerms.push_back(g[4]);
  }
  return {
      {"case", LoadCaseName(r.Case)}, {"coefficients", coefficients}, {"free_terms", freeTerms},
      {"solved", r.Solved},           {"X", FromOne(r.Used.X)},       {"M", FromOne(r.Forces.M)},
      {"N", FromOne(r.Forces.N)},     {"Q", FromOne(r.Forces.Q)},
      {"checks", BuildChecksJson(checks)},
  };
}

ordered_json BuildRunJson(const FormTexts& before, const FormTexts& after,
                          const RunOutcome& outcome, const CombinationRules& rules) {
  ordered_json changed = ordered_json::object();
  for (const ChangedBox& box : ListChangedBoxes(before, after))
    changed[std::string(box.Key)] = box.Text;
  ordered_json cases = ordered_json::array();
  const std::vector<CaseCheckFigures> checks =
      CheckForceMethod(outcome.Input, outcome.Solution);
  for (std::size_t c = 0; c < checks.size(); ++c)
    cases.push_back(BuildCaseJson(outcome.Solution.Cases[c], checks[c]));
  ordered_json links;  // null where nothing was computed
  if (!outcome.Solution.Cases.empty()) {
    const LinkStiffness check = CheckLinkStiffness(outcome.Input, outcome.Solution);
    links = {{"warns", check.Warns},
             {"largest_difference_percent", check.LargestPercent},
             {"warning", check.Warns ? ordered_json(check.Warning) : ordered_json()}};
  }
  return {
      {"caption", after.Label25},
      {"changed", changed},
      {"surface", after.SurfaceLines},
      {"notes", outcome.Notes},
      {"file", outcome.FileName.empty() ? ordered_json() : ordered_json(outcome.FileName)},
      {"written", outcome.End == RunEnd::ReportWritten},
      {"cases", cases},
      {"combinations", BuildCombinationsJson(outcome, rules)},
      {"rigid_links", links},
  };
}

std::string DumpRunJson(const ordered_json& run) {
  return run.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}
