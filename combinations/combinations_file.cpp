#include "combinations/combinations_file.h"

#include "files/report_text.h"

std::string CombinationsFileName(std::string_view studentName, std::string_view groupName) {
  return StudentFileName("Расчетные сочетания", studentName, groupName, "txt");
}

// The values of a load at one factor, as the table's sums take them: factor times force.
static LoadForcesRow MakeLoadRow(const DesignLoadForces& loads, int index, double factor) {
  LoadForcesRow row{.Load = DesignLoadLabel(index), .Factor = factor};
  const SectionForces& f = loads[index];
  for (int section = 1; section <= 4; ++section) {
    row.M[section] = factor * f.M[section];
    row.N[section] = factor * f.N[section];
  }
  row.Q1 = factor * f.Q[1];
  return row;
}

CombinationsSheet MakeCombinationsSheet(const CombinationTable& table) {
  CombinationsSheet sheet;
  const double several = ShortTermFactor(CombinationKind::SeveralShortTerm);
  for (int index = 0; index < static_cast<int>(DesignLoads.size()); ++index) {
    sheet.Loads.push_back(MakeLoadRow(table.Loads, index, 1));
    if (index != PermanentLoad) sheet.Loads.push_back(MakeLoadRow(table.Loads, index, several));
  }
  for (CombinationKind kind : CombinationKinds) {
    CombinationBlock& block = sheet.Blocks[static_cast<int>(kind)];
    block.Factor = ShortTermFactor(kind);
    for (const DesignCombination& c : table.Rows[static_cast<int>(kind)])
      block.Rows.push_back({.Section = c.Section,
                            .Criterion = std::string(CriterionName(c.What)),
                            .Loads = LoadListText(c.Forces.Loads),
                            .M = c.Forces.M,
                            .N = c.Forces.N,
                            .Q = c.Forces.Q});
  }
  return sheet;
}

ReportFile LayOutCombinations(const FrameInput& in, const FrameSolution& solution) {
  ReportFile file;
  WriteCombinationsHead(file, in.StudentName, in.GroupName);
  const CombinationTable table = BuildCombinationTable(solution.Cases);
  if (table.Made)
    WriteCombinationsSheet(file, MakeCombinationsSheet(table));
  else
    WriteNoCombinations(file, table.WhyNotMade);
  return file;
}

std::string CombinationsText(const FrameInput& in, const FrameSolution& solution) {
  return ReportBytesAsText(LayOutCombinations(in, solution).Bytes);
}

SavedFile SaveCombinationsFile(const FrameInput& in, const FrameSolution& solution,
                               const std::filesystem::path& directory) {
  return SaveWholeFile(directory, CombinationsFileName(in.StudentName, in.GroupName),
                       LayOutCombinations(in, solution).Bytes, "Файл сочетаний");
}
