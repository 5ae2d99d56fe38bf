// The teacher's ranges file from any bytes: read or refused with a reason, never a crash; and
// every value a file that reads gives is a whole number text a press takes, positive, within
// the ranges' bounds and in their order.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fuzz_require.h"
#include "ui/run/box_input.h"
#include "ui/variants/variant_ranges.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::size_t at = 0;
  const VariantRanges ranges = ReadVariantRanges([&](char* buffer, std::size_t room) {
    const std::size_t n = std::min(room, size - at);
    std::memcpy(buffer, data + at, n);
    at += n;
    return std::ptrdiff_t(n);
  });
  if (!ranges.Faults.empty()) {
    for (const std::string& fault : ranges.Faults) Require(!fault.empty(), "a fault says why");
    return 0;
  }
  for (const BoxValues& box : ranges.Boxes) {
    Require(box.Count >= 1, "every box has a value");
    double previous = 0;
    for (const std::uint64_t i : {std::uint64_t(0), box.Count / 2, box.Count - 1}) {
      const std::string text = BoxValueText(box, i);
      Require(!text.empty() && text.size() <= 20, "a value is at most 20 characters");
      Require(ScanLeadingNumber(text).End == text.size(), "a value is read whole");
      Require(!HasDecimalComma(text), "a value has a decimal point, never a comma");
      const double value = ReadLeadingNumber(text);
      Require(std::isfinite(value) && value > 0, "a value is positive");
      if (box.List.empty()) Require(value >= previous, "a range's values rise");
      previous = value;
    }
  }
  return 0;
}
