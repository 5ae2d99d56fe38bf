#pragma once

#include <string>
#include <string_view>

// The report being written, held in memory: Windows-1251 bytes with CR LF line ends, and the
// current column (1-based count of characters since the last line end).
struct ReportFile {
  std::string Bytes;
  int Column = 1;
};

// Writes UTF-8 text as Windows-1251, one column per character; a character the code page
// cannot hold becomes "?", and so does each byte of malformed UTF-8.
void PutText(ReportFile& f, std::string_view utf8);
// Spaces up to the start of the next 14-column print zone (always forward).
void NextZone(ReportFile& f);
void EndLine(ReportFile& f);
// A text item ended by a line end.
void PutLine(ReportFile& f, std::string_view utf8);
