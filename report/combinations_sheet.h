#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "report/case_blocks.h"
#include "report/report_file.h"

// The layout of the left column's table of design forces and their combinations, from plain
// values and texts: the student line, the forces of each load, the two kinds of combination
// and a closing note that states the rules of the table.

// One load at one factor: M and N at sections 1..4 and Q at section 1.
struct LoadForcesRow {
  std::string Load;  // "1", "5+"
  double Factor = 1;
  SectionValues M{};
  SectionValues N{};
  double Q1 = 0;
};

// The combination that gives a criterion's extreme at a section, with its forces.
struct CombinationRow {
  int Section = 0;
  std::string Criterion;  // "+Mmax"
  std::string Loads;      // "1, 2, 3, 5-, 7"
  double M = 0;
  double N = 0;
  double Q = 0;  // printed at section 1 only
};

// The rows of one kind of combination; the first kind takes at most one short-term load, the
// second two or more.
struct CombinationBlock {
  double Factor = 1;
  std::vector<CombinationRow> Rows;
};

struct CombinationsSheet {
  std::vector<LoadForcesRow> Loads;
  std::array<CombinationBlock, 2> Blocks;
};

// Title and student line.
void WriteCombinationsHead(ReportFile& f, std::string_view studentName,
                           std::string_view groupName);
// Everything after the head, the closing note included.
void WriteCombinationsSheet(ReportFile& f, const CombinationsSheet& sheet);
// The one line that stands instead of the table.
void WriteNoCombinations(ReportFile& f, std::string_view reason);
