#include <cmath>

#include "report/case_blocks.h"
#include "report/number_forms.h"

void WriteLoadLine(ReportFile& f, std::span<const LineItem> items) {
  for (const LineItem& item : items) {
    if (const auto* text = std::get_if<std::string>(&item)) PutText(f, *text);
    else PutNumber(f, std::get<double>(item));
  }
  EndLine(f);
}

void WriteNoSolution(ReportFile& f) { PutLine(f, NoSolutionText); }

// The pad keeps a column for the minus sign and one per integer digit the value lacks, so
// that the decimal point of a value below 10000 in magnitude stands under its section number.
// The comparisons use the unrounded value and are strict: exactly 10, 100 or 1000 gets the
// longer pad and a cell one column wider.
std::string ValueCell(double v) {
  const double magnitude = std::fabs(v);
  std::string cell = " ";
  if (!(v < 0)) cell += ' ';
  if (!(magnitude > 1000)) cell += ' ';
  if (!(magnitude > 100)) cell += ' ';
  if (!(magnitude > 10)) cell += ' ';
  return cell + ApplyDigitPattern(v, ValuePattern);
}

static void PutResultRow(ReportFile& f, std::string_view label, const SectionValues& values) {
  PutText(f, label);
  for (int section = 1; section <= 8; ++section) PutText(f, ValueCell(values[section]));
  EndLine(f);
}

void WriteResultRows(ReportFile& f, const SectionValues& M, const SectionValues& N,
                     const SectionValues& Q) {
  PutResultRow(f, "M ", M);
  PutResultRow(f, "N ", N);
  PutResultRow(f, "Q ", Q);
  EndLine(f);
}
