#include "ui/cli/combinations_json.h"

#include "combinations/combination_table.h"

using nlohmann::ordered_json;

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

// The loads, their factors and the forces of a row; null loads and forces for «—».
static ordered_json BuildForcesJson(const DesignCombination& row) {
  if (!row.Forces)
    return {{"loads", nullptr}, {"factors", nullptr}, {"M", nullptr}, {"N", nullptr},
            {"Q", nullptr}};
  ordered_json labels = ordered_json::array();
  for (int index : row.Forces->Loads) labels.push_back(DesignLoadLabel(index));
  return {{"loads", labels}, {"factors", row.Forces->Factors}, {"M", row.Forces->M},
          {"N", row.Forces->N}, {"Q", row.Forces->Q}};
}

static ordered_json BuildRowJson(const DesignCombination& row) {
  ordered_json j = {{"section", row.Section}, {"criterion", CriterionKey(row.What)}};
  j.update(BuildForcesJson(row));
  return j;
}

static ordered_json BuildGoverningJson(const std::vector<GoverningForces>& governing) {
  ordered_json list = ordered_json::array();
  for (const GoverningForces& g : governing) {
    ordered_json rows = ordered_json::array();
    for (const GoverningRow& r : g.Rows) {
      ordered_json row = {{"kind", KindName(r.Kind)}};
      row.update(BuildForcesJson(r.Row));
      rows.push_back(row);
    }
    list.push_back({{"section", g.Section}, {"criterion", CriterionKey(g.What)}, {"rows", rows}});
  }
  return list;
}

ordered_json BuildCombinationsJson(const RunOutcome& outcome, const CombinationRules& rules) {
  if (outcome.End == RunEnd::StoppedOnInput || outcome.Solution.Cases.empty()) return nullptr;
  const CombinationTable table =
      BuildCombinationTable(outcome.Solution.Cases, outcome.Input.bl, rules);
  ordered_json j = {{"code", LoadCodeName(rules.Code)},
                    {"anchor_factor", AnchorFactor(rules)},
                    {"roof_load_factor", rules.RoofLoadFactor}};
  if (!table.Made) {
    j.update({{"made", false}, {"reason", table.WhyNotMade}});
    return j;
  }
  ordered_json kinds = ordered_json::array();
  for (std::size_t k = 0; k < table.Kinds.size(); ++k) {
    ordered_json rows = ordered_json::array();
    for (const DesignCombination& row : table.Rows[k]) rows.push_back(BuildRowJson(row));
    // psi as before for the two kinds of fixed factor; the ranked kind has none.
    const CombinationKind kind = table.Kinds[k];
    const ordered_json psi = kind == CombinationKind::Ranked ? ordered_json()
                             : kind == CombinationKind::OneShortTerm ? ordered_json(1.0)
                                                                     : ordered_json(0.9);
    kinds.push_back({{"kind", KindName(kind)}, {"psi", psi}, {"rows", rows}});
  }
  j.update({{"made", true},
            {"loads", BuildLoadsJson(table.Loads)},
            {"kinds", kinds},
            {"governing", BuildGoverningJson(table.Governing)}});
  return j;
}
