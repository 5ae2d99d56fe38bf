// The streaming reader of a group file, over every encoding it takes: the same rows however
// the bytes arrive, every cell UTF-8, and a source that fails stopping the rows, not the
// program.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_require.h"
#include "group_file/group_file.h"
#include "report/windows_1251.h"

static constexpr std::array<std::string_view, 5> Known = {"name", "group", "L", "qw", "T"};
static constexpr std::array<std::string_view, 3> Numeric = {"L", "qw", "T"};

// The text (taken as UTF-8 where it is) in the encoding the selector names: as it is, after a
// byte order mark, in Windows-1251, or in UTF-16 of either byte order with or without a mark.
static std::string Encoded(std::string_view text, unsigned selector) {
  const auto utf16 = [&](bool bigEndian, bool mark) {
    std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (std::string_view rest = text; !rest.empty();) {
      char32_t c = 0;
      const int length = DecodeUtf8(rest, c);
      rest.remove_prefix(length > 0 ? length : 1);
      if (length == 0) c = static_cast<unsigned char>(text.front());
      std::array<char16_t, 2> units{};
      int n = 1;
      if (c >= 0x10000) {
        units = {char16_t(0xD800 + ((c - 0x10000) >> 10)), char16_t(0xDC00 + (c & 0x3FF))};
        n = 2;
      } else {
        units[0] = char16_t(c);
      }
      for (int i = 0; i < n; ++i) {
        const char high = char(units[i] >> 8), low = char(units[i] & 0xFF);
        out += bigEndian ? std::string{high, low} : std::string{low, high};
      }
    }
    return out;
  };
  switch (selector % 6) {
    case 1:
      return "\xEF\xBB\xBF" + std::string(text);
    case 2: {
      std::string bytes;
      AppendWindows1251(bytes, std::string(text));
      return bytes;
    }
    case 3:
      return utf16(false, true);
    case 4:
      return utf16(true, true);
    case 5:
      return utf16(false, false);
  }
  return std::string(text);
}

struct ReadResult {
  std::string Fault;
  GroupEncoding Encoding = GroupEncoding::Utf8;
  bool ReadFailed = false;
  std::vector<GroupRow> Rows;
};

// Reads `bytes` whole, the source giving at most `piece` bytes a call, and failing after
// `failAt` bytes of any pass.
static ReadResult ReadGroup(const std::string& bytes, std::size_t piece, std::size_t failAt) {
  std::size_t at = 0;
  GroupFile file = OpenGroupFile(
      [&](char* buffer, std::size_t size) -> std::ptrdiff_t {
        if (at >= failAt) return -1;
        const std::size_t n = std::min({size, piece, bytes.size() - at, failAt - at});
        std::memcpy(buffer, bytes.data() + at, n);
        at += n;
        return static_cast<std::ptrdiff_t>(n);
      },
      [&] { return at = 0, true; }, Known, Numeric);
  ReadResult result{file.Fault, file.Encoding, false, {}};
  GroupRow row;
  while (ReadGroupRow(file, row)) {
    Require(result.Rows.empty() || row.Line > result.Rows.back().Line, "row lines do not increase");
    Require(row.Fault.empty() ? row.Cells.size() == file.Columns.size() : row.Cells.empty(),
            "a row neither refused nor of the header's width");
    for (const std::string& cell : row.Cells)
      Require(IsWellFormedUtf8(cell) && cell.find('\0') == std::string::npos,
              "a cell is not UTF-8, or holds a NUL");
    result.Rows.push_back(row);
  }
  result.ReadFailed = file.ReadFailed;
  return result;
}

static bool SameRow(const GroupRow& a, const GroupRow& b) {
  return a.Line == b.Line && a.Cells == b.Cells && a.Fault == b.Fault;
}

static bool Same(const ReadResult& a, const ReadResult& b) {
  return a.Fault == b.Fault && a.Encoding == b.Encoding && a.Rows.size() == b.Rows.size() &&
         std::equal(a.Rows.begin(), a.Rows.end(), b.Rows.begin(), SameRow);
}

// The first byte chooses the encoding and the size of the source's pieces; the rest is the
// text of the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned selector = data[0];
  const std::string bytes =
      Encoded(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), selector);
  const std::size_t piece = 1 + (selector >> 3) % 7;
  const ReadResult whole = ReadGroup(bytes, std::size_t(1) << 20, SIZE_MAX);
  Require(!whole.ReadFailed, "a source that never fails was taken for a failing one");
  Require(Same(whole, ReadGroup(bytes, piece, SIZE_MAX)),
          "the rows depend on how the bytes arrive");
  // A source that fails half-way: the failure is seen, and the rows read until then are the
  // first rows of the whole file, each exactly as there. A file refused whole for damage in its
  // first bytes (UTF-16 is decoded as it is read) has no rows to compare with: a source failing
  // before the damage may give the rows in front of it.
  if (bytes.size() < 2) return 0;
  const ReadResult cut = ReadGroup(bytes, piece, bytes.size() / 2);
  Require(cut.ReadFailed, "a failing source went unnoticed");
  if (!whole.Fault.empty() && whole.Rows.empty()) return 0;
  Require(cut.Rows.size() <= whole.Rows.size() &&
              std::equal(cut.Rows.begin(), cut.Rows.end(), whole.Rows.begin(), SameRow),
          "the rows before a failure differ from the whole file's");
  return 0;
}
