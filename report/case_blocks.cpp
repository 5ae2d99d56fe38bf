#include <cmath>

#include "report/case_blocks.h"
#include "report/number_forms.h"

void WriteLoadLine(ReportFile& f, std::span<const LineItem> items) {
  for (const LineItem& item : items) {
    if (const auto* text = std::get_if<std::string>(&item))
      PutText(f, *text);
    else
      PutNumber(f, std::get<double>(item));
  }
  EndLine(f);
}

void WriteNoSolution(ReportFile& f) { PutLine(f, NoSolutionText); }

// The pad keeps a column for the minus sign and one per integer digit the value lacks, so
// that the decimal point of a value below 10000 in magnitude stands under its section number.
// The comparisons use the unrounded value and are strict: exactly 10, 100 or 1000 gets the
// longer pad and a cell one column wider.
static void AppendValueCell(std::string& out, double v) {
  const double magnitude = std::fabs(v);
  out += ' ';
  if (!(v < 0)) out += ' ';
  if (!(magnitude > 1000)) out += ' ';
  if (!(magnitude > 100)) out += ' ';
  if (!(magnitude > 10)) out += ' ';
  AppendDigitPattern(out, v, ValuePattern);
}

std::string ValueCell(double v) {
  std::string cell;
  AppendValueCell(cell, v);
  return cell;
}

void PutValueCell(ReportFile& f, double v) {
  PutAscii(f, [v](std::string& out) { AppendValueCell(out, v); });
}

static void PutResultRow(ReportFile& f, std::string_view label, const SectionValues& values) {
  PutText(f, label);
  for (int section = 1; section <= 8; ++section) PutValueCell(f, values[section]);
  EndLine(f);
}

void WriteResultRows(ReportFile& f, const SectionValues& M, const SectionValues& N,
                     const SectionValues& Q) {
  PutResultRow(f, "M ", M);
  PutResultRow(f, "N ", N);
  PutResultRow(f, "Q ", Q);
  EndLine(f);
}
