/*
 * Turns the solved cases of one run into the table of governing combinations. The forces of the
 * loads are derived first, the search then runs once per kind, and the governing rows are picked
 * across the kinds last, since they need all the searches' results. Each failure leaves one line
 * in WhyNotMade and Made at false.
 */
#include "combinations/combination_table.h"

static std::string_view CaseName(LoadCase c) {
  switch (c) {
    case LoadCase::SelfWeight:
      return "собственный вес шатра";
    case LoadCase::Snow:
      return "снеговая нагрузка";
    case LoadCase::Wind:
      return "ветровая нагрузка";
    case LoadCase::CraneVertical:
      return "вертикальная крановая нагрузка";
    case LoadCase::CraneHorizontal:
      return "горизонтальная крановая нагрузка";
  }
  return "";
}

CombinationTable BuildCombinationTable(std::span<const CaseSolution> cases, double lowerWidth,
                                       const CombinationRules& rules) {
  CombinationTable table;
  table.Rules = rules;
  table.LowerWidth = lowerWidth;
  std::string unsolved;
  CaseForces forces;
  for (const CaseSolution& r : cases) {
    // Stored by case rather than by position, so the order of `cases` does not matter here.
    forces[static_cast<int>(r.Case)] = r.Forces;
    if (!r.Solved) unsolved += (unsolved.empty() ? "" : ", ") + std::string(CaseName(r.Case));
  }
  if (cases.size() != forces.size()) {
    table.WhyNotMade = "Таблица расчетных сочетаний не составлена: расчет не выполнен.";
    return table;
  }
  if (!unsolved.empty()) {
    table.WhyNotMade = "Таблица расчетных сочетаний не составлена: нет решения (" + unsolved + ").";
    return table;
  }
  table.Loads = BuildDesignLoadForces(forces);
  table.Kinds = KindsOf(rules.Code);
  // One flag serves all the searches, so an overflow in one kind rejects the whole table. Rows and
  // Governing stay filled even then: Made has to be tested before they are used.
  bool finite = true;
  for (CombinationKind kind : table.Kinds)
    table.Rows.push_back(FindDesignCombinations(table.Loads, rules, lowerWidth, kind, finite));
  table.Governing = FindGoverningForces(table.Kinds, table.Rows);
  table.Made = finite;
  if (!finite)
    table.WhyNotMade =
        "Таблица расчетных сочетаний не составлена: суммы усилий выходят за пределы допустимого "
        "диапазона.";
  return table;
}
