#include "input_notes/leading_number.h"

#include <system_error>

#include "report/number_text.h"

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

LeadingNumber ScanLeadingNumber(std::string_view text) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return {0, text.size()};
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  // Only a digit, or a point and a digit, start a number: ReadDouble would also take "inf",
  // "nan" and a second sign.
  const bool startsNumber =
      i < text.size() &&
      (IsDigit(text[i]) || (text[i] == '.' && i + 1 < text.size() && IsDigit(text[i + 1])));
  if (!startsNumber) return {0, i};
  double value = 0;
  const auto [end, error] = ReadDouble(text.data() + i, text.data() + text.size(), value);
  const std::size_t stop = static_cast<std::size_t>(end - text.data());
  if (error != std::errc()) return {0, stop};  // beyond the range of a double
  return {negative ? -value : value, stop};
}

double ReadLeadingNumber(std::string_view text) { return ScanLeadingNumber(text).Value; }

bool HasDecimalComma(std::string_view text) {
  const std::size_t end = ScanLeadingNumber(text).End;
  return end + 1 < text.size() && text[end] == ',' && IsDigit(text[end + 1]);
}
