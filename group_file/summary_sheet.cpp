/*
 * Builds one semicolon-separated line per row, appended to the caller's string, with each cell
 * written according to the type its variant holds.
 */
#include "group_file/summary_sheet.h"

#include <string_view>

#include "report/number_text.h"

// A quote inside is doubled so it does not end the field: =a"b becomes "'=a""b".
static std::string SheetText(std::string_view text) {
  std::string out = "\"";
  // front() needs a non-empty text.
  if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
    out += '\'';
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// The comma needs no quoting, as semicolons part the fields.
static std::string WithDecimalComma(std::string digits) {
  for (char& c : digits)
    if (c == '.') c = ',';
  return digits;
}

static std::string SheetNumber(double x) {
  char buffer[32];
  // The returned ptr ends the digits, so no terminating zero is needed.
  return WithDecimalComma(std::string(buffer, WriteDouble(buffer, buffer + sizeof buffer, x).ptr));
}

// An empty row still adds its line end.
void AppendSheetRow(std::string& out, const SheetRow& row) {
  for (std::size_t k = 0; k < row.size(); ++k) {
    if (k > 0) out += ';';
    if (const auto* text = std::get_if<std::string>(&row[k]))
      out += SheetText(*text);
    else if (const auto* printed = std::get_if<PrintedNumber>(&row[k]))
      out += WithDecimalComma(printed->Digits);
    else
      out += SheetNumber(std::get<double>(row[k]));
  }
  out += "\r\n";
}
