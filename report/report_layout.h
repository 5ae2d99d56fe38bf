#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "report/report_file.h"

inline constexpr std::string_view ForceUnit = "кН";
inline constexpr std::string_view NoSolutionText = "нет решения";

// The frame's dimensions as the input echo shows them.
struct InputEcho {
  double Hl, Hu, L;
  double bl, bu;
  double Il, Iu, Ig;
};

// Banner, student line, input echo and section-number row (lines 1 to 18).
void WriteReportHead(ReportFile& f, std::string_view studentName, std::string_view groupName,
                     const InputEcho& echo);

// One item of a load line: a text, or a number in its print form. All items are joined and
// the last one ends the line.
using LineItem = std::variant<std::string, double>;
void WriteLoadLine(ReportFile& f, std::span<const LineItem> items);

void WriteNoSolution(ReportFile& f);

// Values by section number 1..8; index 0 is not read.
using SectionValues = std::array<double, 9>;
// A result cell: its alignment pad and the value through " ##0.000 ".
std::string ValueCell(double v);
// The M, N and Q rows of one load case and the blank line that ends its block.
void WriteResultRows(ReportFile& f, const SectionValues& M, const SectionValues& N,
                     const SectionValues& Q);

// Load scheme and sign conventions: the last 28 lines.
void WriteReportTail(ReportFile& f);
