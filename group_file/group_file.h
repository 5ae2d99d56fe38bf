#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A group's CSV file as teachers have it: saved by a spreadsheet program in UTF-8 (with or
// without a byte order mark), in Windows-1251 or as "Unicode text" (UTF-16), with commas or,
// in a Russian setting, semicolons or tabs between the fields and a decimal comma in the
// numbers. It is read one line at a time, so a group of any size takes the same memory.

enum class GroupEncoding { Utf8, Utf8WithBom, Windows1251, Utf16 };

// One student line. Cells are UTF-8, one per header column, exactly as typed (nothing is
// trimmed); a line that cannot be read has a Fault instead.
struct GroupRow {
  unsigned Line = 0;  // in the file, the header being line 1
  std::vector<std::string> Cells;
  std::string Fault;
};

// Puts up to `size` more bytes of the file into `buffer` and returns how many: 0 at its end,
// a negative value when it cannot be read further (the reason is the source's to tell).
using GroupBytes = std::function<std::ptrdiff_t(char* buffer, std::size_t size)>;
// Starts the source over at the file's first byte; false where it cannot (the reason is the
// source's to tell).
using GroupRestart = std::function<bool()>;

// No line of a group is this long: a longer one is refused, and nothing of it is kept.
inline constexpr std::size_t GroupLineLimit = 64u << 10;

struct GroupFile {
  GroupEncoding Encoding = GroupEncoding::Utf8;
  char Separator = ',';
  std::vector<std::string> Columns;  // the header's names, in file order
  bool DecimalCommaRead = false;     // a number field's comma was read as the point, so far
  bool ReadFailed = false;           // the source failed: the rows stopped before the end
  std::string Fault;                 // why the file cannot be read (from there on)

  // The reading: what the source has given and not yet been taken as a line.
  GroupBytes Source;
  std::span<const std::string_view> Numeric;
  std::string Raw;  // UTF-16 bytes read and not yet decoded
  bool BigEndian = false;
  std::size_t RawAt = 0;  // where Raw begins in the file
  std::string Buffer;     // UTF-8, or the bytes of a file in UTF-8 or Windows-1251
  std::size_t Taken = 0;  // bytes of Buffer already split off as lines
  bool SourceDone = false;
  unsigned LastLine = 0;
  std::optional<GroupRow> Ahead;  // the first row, read to see that there is one
};

// A cell without the blanks and tabs a spreadsheet pads it with.
std::string TrimmedCell(std::string_view cell);

// Reads the header of the file whose bytes `source` gives, UTF-16 known by its first bytes,
// UTF-8 or Windows-1251 decided by the whole file (read through once, then again from the
// start after `restart`), and the separator by the header; the header may name the columns
// `known`. A line not in the file's encoding is a row with a Fault. In a semicolon or tab
// file, a comma between two digits in a column of `numeric` is the decimal point. Fault says
// why a file is refused: empty, only a header, a header that does not read, an encoding not
// taken, or a source that failed (ReadFailed).
GroupFile OpenGroupFile(GroupBytes source, GroupRestart restart,
                        std::span<const std::string_view> known,
                        std::span<const std::string_view> numeric);
// The same for a source that cannot start over: the encoding is weighed over its first 64 KB,
// which hold the whole of a small file (a list of ranges or of students).
GroupFile OpenGroupFile(GroupBytes source, std::span<const std::string_view> known,
                        std::span<const std::string_view> numeric);
// The next row that is not blank; false at the end of the file, or where the reading stopped
// (ReadFailed, or a Fault such as a damaged UTF-16 character).
bool ReadGroupRow(GroupFile& file, GroupRow& row);
