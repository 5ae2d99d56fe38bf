#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A table for a spreadsheet program in a Russian setting, which opens a CSV file with
// semicolons between the fields and a decimal comma: UTF-8 with a byte order mark (without it
// the Cyrillic is read as Windows-1251), CR LF line ends.

// A number in the digits a report or the trace prints it with ("-36.9473", "0.000").
struct PrintedNumber {
  std::string Digits;
};

using SheetCell = std::variant<std::string, double, PrintedNumber>;
using SheetRow = std::vector<SheetCell>;

// Texts are quoted; a text that a spreadsheet would take for a formula (= + - @ first) gets an
// apostrophe in front, so a name typed by a student is never run. Numbers are the shortest
// text that reads back as the same double, printed numbers their digits, with a comma for the
// point.
// The sheet is its start and then its rows, each written as it comes.
inline constexpr std::string_view SheetStart = "\xEF\xBB\xBF";
void AppendSheetRow(std::string& out, const SheetRow& row);
