/*
 * Turns the cases of a run into the JSON form of its design combinations. The cases become a
 * combination table first; its load forces and the rows of each kind are then copied into nested
 * arrays, so no force is computed here.
 */
#include "cli/combinations_json.h"

#include "combinations/combination_table.h"

using nlohmann::ordered_json;

// Sections count from 1, so the output array starts with section 1 and leaves out values[0].
static ordered_json FirstFourSections(const PerSection& values) {
  return {values[1], values[2], values[3], values[4]};
}

static ordered_json BuildLoadsJson(const DesignLoadForces& loads) {
  ordered_json list = ordered_json::array();
  for (int index = 0; index < static_cast<int>(loads.size()); ++index)
    list.push_back({{"load", DesignLoadLabel(index)},
                    {"M", FirstFourSections(loads[index].M)},
                    {"N", FirstFourSections(loads[index].N)},
                    {"Q", FirstFourSections(loads[index].Q)}});
  return list;
}

static ordered_json BuildRowJson(const DesignCombination& row, CombinationKind kind) {
  ordered_json labels = ordered_json::array(), factors = ordered_json::array();
  // Labels and factors stay parallel: with a short-term factor of 0.9, the permanent load and two
  // others give 1.0, 0.9, 0.9.
  for (int index : row.Forces.Loads) {
    labels.push_back(DesignLoadLabel(index));
    factors.push_back(index == PermanentLoad ? 1.0 : ShortTermFactor(kind));
  }
  return {{"section", row.Section}, {"criterion", CriterionName(row.What)},
          {"loads", labels},        {"factors", factors},
          {"M", row.Forces.M},      {"N", row.Forces.N},
          {"Q", row.Forces.Q}};
}

ordered_json BuildCombinationsJson(const RunOutcome& outcome) {
  // A run whose report could not be written still has its cases and goes on to the table.
  if (outcome.End == RunEnd::StoppedOnInput || outcome.Solution.Cases.empty()) return nullptr;
  const CombinationTable table = BuildCombinationTable(outcome.Solution.Cases);
  if (!table.Made) return {{"made", false}, {"reason", table.WhyNotMade}};
  ordered_json kinds = ordered_json::array();
  for (CombinationKind kind : CombinationKinds) {
    ordered_json rows = ordered_json::array();
    // Rows are found by the numeric value of the kind, so the enumerators must match the positions
    // in table.Rows.
    for (const DesignCombination& row : table.Rows[static_cast<int>(kind)])
      rows.push_back(BuildRowJson(row, kind));
    kinds.push_back({{"psi", ShortTermFactor(kind)}, {"rows", rows}});
  }
  return {{"made", true}, {"loads", BuildLoadsJson(table.Loads)}, {"kinds", kinds}};
}
