#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The report names a group run has written, each with its row, for the rule that no row
// replaces an earlier row's report. A name is kept as a 64-bit fingerprint: two different names
// share one with a chance of about n^2 / 2^65 in a group of n (3e-8 for a million). The
// fingerprints stand in 256 open tables by their first byte, each grown by half when seven
// slots in eight are taken, so a million names take about 16 MB and no growth needs twice that.
struct NameTable {
  std::vector<std::uint64_t> Fingerprints;  // 0 marks a free slot
  std::vector<std::uint32_t> Rows;
  std::size_t Count = 0;
};

struct WrittenNames {
  std::array<NameTable, 256> Tables;
};

// The row that wrote `fileName`, or 0 when none has.
unsigned FindWrittenName(const WrittenNames& names, std::string_view fileName);
void AddWrittenName(WrittenNames& names, std::string_view fileName, unsigned row);
