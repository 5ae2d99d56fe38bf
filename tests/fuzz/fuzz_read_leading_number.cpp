#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_require.h"
#include "ui/run/box_input.h"

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
static bool IsLatinLetter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// The value of a text that begins with a plain number, [sign] digits [. digits], followed by
// nothing or by a character no number form can continue with (a letter could begin an
// exponent or a base prefix, a blank could be skipped inside the digits). Such texts read the
// same however those open points are decided; any other text gives no expectation.
static std::optional<double> PlainLeadingNumber(std::string_view t) {
  size_t i = 0;
  const bool negative = !t.empty() && t[0] == '-';
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) ++i;
  const size_t start = i;
  size_t digits = 0;
  for (; i < t.size() && IsDigit(t[i]); ++i) ++digits;
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && IsDigit(t[i]); ++i) ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (IsLatinLetter(t[i]) || IsBlank(t[i]))) return std::nullopt;
  double value = 0;
  const auto [end, error] =
      std::from_chars(t.data() + start, t.data() + i, value, std::chars_format::fixed);
  if (error != std::errc() || end != t.data() + i) return std::nullopt;  // out of range
  return negative ? -value : value;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = ReadLeadingNumber(text);
  Require(std::isfinite(value), "the value is not finite");

  const char first = text.empty() ? 'x' : text[0];
  if (!IsBlank(first) && first != '+' && first != '-' && first != '.' && !IsDigit(first)) {
    Require(value == 0, "a text that cannot begin a number reads as non-zero");
  }
  if (const std::optional<double> expected = PlainLeadingNumber(text)) {
    Require(value == *expected, "a plain number reads differently");
  }
  if (IsDigit(first) || first == '.') {
    Require(ReadLeadingNumber("-" + std::string(text)) == -value, "a minus does not negate");
  }
  return 0;
}
