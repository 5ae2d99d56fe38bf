/*
 * Appends text, zone padding and line ends to the report's bytes, keeping Column in step.
 */
#include "report/report_file.h"

#include "report/windows_1251.h"

void PutText(ReportFile& f, std::string_view utf8) { f.Column += AppendWindows1251(f.Bytes, utf8); }

void NextZone(ReportFile& f) {
  constexpr int ZoneWidth = 14;
  // Column 1 or 14 moves to 15, column 15 to 29.
  const int next = ZoneWidth * ((f.Column - 1) / ZoneWidth) + ZoneWidth + 1;
  f.Bytes.append(next - f.Column, ' ');
  f.Column = next;
}

void EndLine(ReportFile& f) {
  f.Bytes += "\r\n";
  f.Column = 1;
}

void PutLine(ReportFile& f, std::string_view utf8) {
  PutText(f, utf8);
  EndLine(f);
}
