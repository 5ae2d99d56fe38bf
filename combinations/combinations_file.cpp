/*
 * Turns a solved frame into the plain-text file of its load combinations. LayOutCombinations is
 * the one path to the bytes: it writes the head, builds the table from the run's cases, then
 * writes either the sheet or the reason there is none. CombinationsText and SaveCombinationsFile
 * both go through it, so the shown text and the saved file have the same content.
 * MakeCombinationsSheet stands between search and layout: it turns loads, kinds and criteria into
 * labels and finished numbers, so the writer only has to place them.
 */
#include "combinations/combinations_file.h"

#include "files/report_text.h"
#include "report/number_forms.h"

std::string CombinationsFileName(std::string_view studentName, std::string_view groupName) {
  return StudentFileName("Расчетные сочетания", studentName, groupName, "txt");
}

// The values of a load at one factor, as the table's sums take them: factor times force.
static LoadForcesRow MakeLoadRow(const DesignLoadForces& loads, int index, double factor) {
  // Forces are indexed by section from 1 to 4, so element 0 of M and N is not filled here. Shear
  // is taken at section 1 alone, the only place where the load table prints it.
  LoadForcesRow row{.Load = DesignLoadLabel(index), .Factor = factor};
  const SectionForces& f = loads[index];
  for (int section = 1; section <= 4; ++section) {
    row.M[section] = factor * f.M[section];
    row.N[section] = factor * f.N[section];
  }
  row.Q1 = factor * f.Q[1];
  return row;
}

// The factors at which the code's combinations take short-term loads.
static std::vector<double> ShortTermFactors(LoadCode code) {
  // The order here is the order of a load's rows in the table. 1.0 must stay in each list, because
  // the permanent load gets its single row through that factor.
  if (code == LoadCode::Snip1985) return {1.0, 0.9};
  return {1.0, 0.9, 0.7};
}

static std::vector<std::string> KindHeading(CombinationKind kind) {
  switch (kind) {
    case CombinationKind::OneShortTerm:
      return {
          "Сочетания с psi = 1.0: нагрузка 1 и не более одной кратковременной нагрузки с "
          "коэффициентом 1.0"};
    case CombinationKind::SeveralShortTerm:
      return {"Сочетания с psi = 0.9: нагрузка 1 и не менее двух кратковременных нагрузок,",
              "каждая с коэффициентом 0.9"};
    case CombinationKind::Ranked:
      return {"Сочетания: нагрузка 1 и кратковременные нагрузки с коэффициентами 1.0, 0.9 и 0.7",
              "по убыванию их вкладов в искомое усилие"};
  }
  return {};
}

// "1, 2, 4, 5+, 8"; where the factors are ranked, each short-term item whose factor is not
// 1.0 carries it: "1, 2·0.9, 4·0.7, 5+·0.7, 8".
static std::string CombinationLoadsText(const CombinationForces& f, CombinationKind kind) {
  std::string text;
  for (std::size_t i = 0; i < f.Loads.size(); ++i) {
    text += (i == 0 ? "" : ", ") + DesignLoadLabel(f.Loads[i]);
    // The permanent load comes first and carries no mark, even where its factor is k; the bolts'
    // heading prints k. The psi kinds need no marks either, since one factor holds for all their
    // short-term loads.
    if (kind == CombinationKind::Ranked && i > 0 && f.Factors[i] != 1.0)
      text += "·" + ApplyDigitPattern(f.Factors[i], "0.0");
  }
  return text;
}

static std::optional<CombinationValues> ValuesOf(const DesignCombination& row,
                                                 CombinationKind kind) {
  if (!row.Forces) return std::nullopt;
  CombinationValues values;
  values.Loads = CombinationLoadsText(*row.Forces, kind);
  values.M = row.Forces->M;
  values.N = row.Forces->N;
  values.Q = row.Forces->Q;
  // Sought and BoltForce mean Z and Z/bl only in the bolts' rows, so other rows leave Bolts empty
  // and get no bolts' line.
  if (IsAnchorBoltsRow(row.What)) values.Bolts = BoltsValues{row.Sought, row.BoltForce};
  return values;
}

CombinationsSheet MakeCombinationsSheet(const CombinationTable& table) {
  CombinationsSheet sheet;
  sheet.Facts = {.Code = std::string(LoadCodeName(table.Rules.Code)),
                 .Ranked = table.Rules.Code == LoadCode::Sp2016,
                 .RoofLoadFactor = table.Rules.RoofLoadFactor,
                 .AnchorFactor = AnchorFactor(table.Rules),
                 .LowerWidth = table.LowerWidth};
  // Under Snip1985 a short-term load gives two rows, at 1.0 and 0.9, under Sp2016 three; the
  // permanent load gives one.
  for (int index = 0; index < static_cast<int>(DesignLoads.size()); ++index)
    for (double factor : ShortTermFactors(table.Rules.Code))
      if (index != PermanentLoad || factor == 1.0)
        sheet.Loads.push_back(MakeLoadRow(table.Loads, index, factor));
  for (std::size_t k = 0; k < table.Kinds.size(); ++k) {
    CombinationBlock& block = sheet.Blocks.emplace_back();
    block.Heading = KindHeading(table.Kinds[k]);
    // Rows keep the order of the search, because the writer puts a section's heading wherever the
    // section changes between neighbours.
    for (const DesignCombination& c : table.Rows[k])
      block.Rows.push_back({.Section = c.Section,
                            .Criterion = std::string(CriterionName(c.What)),
                            .AnchorBolts = IsAnchorBoltsRow(c.What),
                            .Values = ValuesOf(c, table.Kinds[k]),
                            .Reason = std::string(NoRowReasonText(c.Reason, c.What))});
  }
  for (const GoverningForces& g : table.Governing) {
    GoverningSheetRow& row = sheet.Governing.emplace_back();
    row.Section = g.Section;
    row.Criterion = CriterionName(g.What);
    row.AnchorBolts = IsAnchorBoltsRow(g.What);
    row.Reason = NoRowReasonText(g.Reason, g.What);
    // A governing row must come with forces, which the dereference relies on.
    for (const GoverningRow& r : g.Rows)
      row.Rows.push_back({.Kind = KindName(r.Kind), .Values = *ValuesOf(r.Row, r.Kind)});
  }
  return sheet;
}

ReportFile LayOutCombinations(const FrameInput& in, const FrameSolution& solution,
                              const CombinationRules& rules, std::string_view linkWarning) {
  ReportFile file;
  // The head goes first, so a file without a table still names the code and the student.
  WriteCombinationsHead(file, LoadCodeName(rules.Code), in.StudentName, in.GroupName, linkWarning);
  const CombinationTable table = BuildCombinationTable(solution.Cases, in.bl, rules);
  if (table.Made)
    WriteCombinationsSheet(file, MakeCombinationsSheet(table));
  else
    WriteNoCombinations(file, table.WhyNotMade);
  return file;
}

std::string CombinationsText(const FrameInput& in, const FrameSolution& solution,
                             const CombinationRules& rules, std::string_view linkWarning) {
  return ReportBytesAsText(LayOutCombinations(in, solution, rules, linkWarning).Bytes);
}

SavedFile SaveCombinationsFile(const FrameInput& in, const FrameSolution& solution,
                               const CombinationRules& rules, std::string_view linkWarning,
                               const std::filesystem::path& directory) {
  return SaveWholeFile(directory, CombinationsFileName(in.StudentName, in.GroupName),
                       LayOutCombinations(in, solution, rules, linkWarning).Bytes,
                       "Файл сочетаний");
}
