#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "report/load_line.h"
#include "report/report_file.h"

// The block of one load case: its load line, "нет решения" when its equations have no
// solution, the M, N and Q rows and a blank line.

inline constexpr std::string_view NoSolutionText = "нет решения";

void WriteLoadLine(ReportFile& f, std::span<const LineItem> items);

void WriteNoSolution(ReportFile& f);

// Values by section number 1..8; index 0 is not read.
using SectionValues = std::array<double, 9>;
// A result cell: its alignment pad and the value through " ##0.000 ".
std::string ValueCell(double v);
// The same cell written as a text item.
void PutValueCell(ReportFile& f, double v);
// The M, N and Q rows of one load case and the blank line that ends its block.
void WriteResultRows(ReportFile& f, const SectionValues& M, const SectionValues& N,
                     const SectionValues& Q);
