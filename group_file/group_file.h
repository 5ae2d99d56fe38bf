#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A group's CSV file as teachers have it: saved by a spreadsheet program in UTF-8 (with or
// without a byte order mark), in Windows-1251 or as "Unicode text" (UTF-16), with commas or,
// in a Russian setting, semicolons or tabs between the fields and a decimal comma in the
// numbers.

enum class GroupEncoding { Utf8, Utf8WithBom, Windows1251, Utf16 };

// One student line. Cells are UTF-8, one per header column, exactly as typed (nothing is
// trimmed); a line that cannot be read has a Fault instead.
struct GroupRow {
  unsigned Line = 0;  // in the file, the header being line 1
  std::vector<std::string> Cells;
  std::string Fault;
};

struct GroupFile {
  GroupEncoding Encoding = GroupEncoding::Utf8;
  char Separator = ',';
  std::vector<std::string> Columns;  // the header's names, in file order
  std::vector<GroupRow> Rows;        // blank lines left out
  bool DecimalCommaRead = false;     // a number field's comma was read as the point
  std::string Fault;                 // why the file as a whole cannot be read
};

// Larger than any group's file by far: a file beyond it is not a group list.
inline constexpr std::size_t GroupFileLimit = 16u << 20;

// Reads `bytes` as a group file whose header may name the columns `known`; in a semicolon or
// tab file, a comma between two digits in a column of `numeric` is the decimal point.
GroupFile ReadGroupFile(std::string_view bytes, std::span<const std::string_view> known,
                        std::span<const std::string_view> numeric);
