#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/case_blocks.h"
#include "report/report_file.h"

// The layout of the left column's table of design forces and their combinations, from plain
// values and texts: the load code, the student line, the forces of each load, each kind of
// combination, the governing forces and a closing note that states the rules of the table.
// Every line stays within 100 columns, what Courier 8 holds on an A4 page.

// One load at one factor: M and N at sections 1..4 and Q at section 1.
struct LoadForcesRow {
  std::string Load;  // "1", "5+"
  double Factor = 1;
  SectionValues M{};
  SectionValues N{};
  double Q1 = 0;
};

// What a bolts' row adds: Z = s·M + N·bl/2 and the pull Z / bl on one branch's bolts.
struct BoltsValues {
  double Z = 0;
  double BoltForce = 0;
};

// The forces of one combination.
struct CombinationValues {
  std::string Loads;  // "1, 2, 3, 5-, 7", or under the ranked factors "1, 2·0.9, 3, 5-"
  double M = 0;
  double N = 0;
  double Q = 0;  // printed at section 1 only
  std::optional<BoltsValues> Bolts;
};

// A row of a kind: the combination that makes the criterion's force most unfavourable at a
// section, or none («—»).
struct CombinationRow {
  int Section = 0;
  std::string Criterion;     // "+Mmax", "Анкерные болты, +M"
  bool AnchorBolts = false;  // the permanent load at k, under the bolts' line
  std::optional<CombinationValues> Values;
  std::string Reason;  // without Values: why, "нет сочетаний с M < 0"
};

// One kind of combination: its heading lines and its rows, sections 1 to 4 in order.
struct CombinationBlock {
  std::vector<std::string> Heading;
  std::vector<CombinationRow> Rows;
};

// A governing row: the kind it comes from and its forces.
struct GoverningValues {
  std::string Kind;  // "psi = 0.9"
  CombinationValues Values;
};

struct GoverningSheetRow {
  int Section = 0;
  std::string Criterion;
  bool AnchorBolts = false;
  std::vector<GoverningValues> Rows;  // none: «—» and the reason
  std::string Reason;
};

// The facts the heading and the note state.
struct CombinationsFacts {
  std::string Code;           // "СНиП 2.01.07-85"
  bool Ranked = false;        // the code ranks short-term loads 1.0, 0.9, 0.7
  double RoofLoadFactor = 1;  // gamma_f
  double AnchorFactor = 1;    // k = 0.9 / gamma_f
  double LowerWidth = 0;      // bl
};

struct CombinationsSheet {
  CombinationsFacts Facts;
  std::vector<LoadForcesRow> Loads;
  std::vector<CombinationBlock> Blocks;
  std::vector<GoverningSheetRow> Governing;
};

// "Сечение 1 (4-4, база)", "Сечение 2 (3-3)": the program's number and the textbooks'.
std::string SectionHeading(int section);

// Title, the load code, the student line and, where the step links are not rigid, the warning.
void WriteCombinationsHead(ReportFile& f, std::string_view code, std::string_view studentName,
                           std::string_view groupName, std::string_view linkWarning);
// Everything after the head, the closing note included.
void WriteCombinationsSheet(ReportFile& f, const CombinationsSheet& sheet);
// The lines that stand instead of the table: the reason, wrapped within 100 columns.
void WriteNoCombinations(ReportFile& f, std::string_view reason);

// The cell of a combination's value: the report's cell, but padded by the digits the value
// prints with, so that a value printed as 10.000 or 100.000 keeps its point in the column.
std::string CombinationCell(double v);
