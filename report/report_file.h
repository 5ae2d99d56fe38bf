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
// The ASCII text that `append` adds to the bytes (one column a byte), written in place, for the
// number forms: no string of their own is made for them.
template <class Append>
void PutAscii(ReportFile& f, Append append) {
  const std::size_t before = f.Bytes.size();
  append(f.Bytes);
  f.Column += static_cast<int>(f.Bytes.size() - before);
}
// A text item ended by a line end.
void PutLine(ReportFile& f, std::string_view utf8);
