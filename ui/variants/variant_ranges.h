#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "group_file/group_file.h"
#include "ui/run/form_texts.h"

// The teacher's ranges of a group's variants: a table made in a spreadsheet, with the header
// `box;lowest;highest;step;values` and one line per number box, either a range («L;18;36;6;»:
// lowest, highest and the step between them) or a list of values separated by blanks
// («Dmax;;;;750 950 1150»). It is read as a group file is, in any of its encodings and
// separators, with a decimal comma where the separator allows one.

// A box's values as exact decimals: value i is (First + i * Step) * 10^Exponent for a range,
// List[i] * 10^Exponent for a list, for i < Count. Exact, so that 0.1 steps give "0.3" and
// not the double nearest to three additions of 0.1.
struct BoxValues {
  int Exponent = 0;
  std::int64_t First = 0, Step = 0;
  std::vector<std::int64_t> List;  // empty for a range
  std::uint64_t Count = 0;
};

struct VariantRanges {
  std::array<BoxValues, NumberBoxes.size()> Boxes;  // in the order of NumberBoxes
  GroupEncoding Encoding = GroupEncoding::Utf8;
  char Separator = ',';
  bool DecimalCommaRead = false;
  // Why the file cannot be used: one message per faulty line, then the boxes without a line.
  std::vector<std::string> Faults;
};

VariantRanges ReadVariantRanges(GroupBytes source);

// Value `i` of a box as the text typed into it: plain decimals with a point ("0.75", "1500").
std::string BoxValueText(const BoxValues& values, std::uint64_t i);
