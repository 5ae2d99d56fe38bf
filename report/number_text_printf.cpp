// Double conversions from printf and strtod, which both glibc and musl compute exactly: printf
// rounds the exact binary value, halves to even, and strtod rounds correctly.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "report/number_text.h"

static std::to_chars_result CopyOut(char* first, char* last, std::string_view text) {
  if (text.size() > static_cast<std::size_t>(last - first))
    return {last, std::errc::value_too_large};
  return {std::copy(text.begin(), text.end(), first), std::errc()};
}

static std::string NonFinite(double x) {
  return std::string(std::signbit(x) ? "-" : "") + (std::isnan(x) ? "nan" : "inf");
}

// printf with one precision and one double, of any length.
static std::string Printed(const char* format, int precision, double x) {
  char buffer[64];
  const int n = std::snprintf(buffer, sizeof buffer, format, precision, x);
  if (n < static_cast<int>(sizeof buffer)) return std::string(buffer, n);
  std::string out(n, '\0');
  std::snprintf(out.data(), n + 1, format, precision, x);
  return out;
}

// A positive decimal d.ddd * 10^Exponent, its significant digits without the point.
struct Decimal {
  std::string Digits;
  int Exponent = 0;
};

static Decimal RoundedDecimal(double magnitude, int precision) {
  const std::string text = Printed("%.*e", precision, magnitude);
  const std::size_t e = text.find('e');
  Decimal d{text.substr(0, 1) + (e > 1 ? text.substr(2, e - 2) : ""), std::atoi(&text[e + 1])};
  return d;
}

static double ValueOf(const Decimal& d) {
  const std::string text = d.Digits + "e" + std::to_string(d.Exponent - int(d.Digits.size()) + 1);
  return std::strtod(text.c_str(), nullptr);
}

// The neighbour one unit of the last digit above or below, with as many digits.
static Decimal Neighbour(Decimal d, bool up) {
  std::string& s = d.Digits;
  std::size_t i = s.size();
  if (up) {
    while (i > 0 && s[i - 1] == '9') s[--i] = '0';
    if (i == 0) {  // 9.99 -> 10.0, written 1.00 one decade up
      s.insert(0, 1, '1');
      s.pop_back();
      ++d.Exponent;
    } else {
      ++s[i - 1];
    }
  } else {
    while (s[i - 1] == '0') s[--i] = '9';
    --s[i - 1];
    if (s[0] == '0') {  // 1.00 -> 0.99, written 9.99 one decade down
      s.erase(0, 1);
      s.push_back('9');
      --d.Exponent;
    }
  }
  return d;
}

// The decimal of 1 + precision significant digits that reads back as `magnitude`, the nearest
// if two do, or none. Only the two decimals around the value can read back; printf's rounding
// gives the nearer, and the other matters where the gap below a power of two is half the gap
// above it.
static std::optional<Decimal> ReadingBackDecimal(double magnitude, int precision) {
  const Decimal nearest = RoundedDecimal(magnitude, precision);
  const double back = ValueOf(nearest);
  if (back == magnitude) return nearest;
  const Decimal other = Neighbour(nearest, back < magnitude);
  if (ValueOf(other) == magnitude) return other;
  return std::nullopt;
}

// The fewest significant digits that read back as `magnitude`, and of those the nearest. Once
// some length reads back every longer one does, so the length is found by halving; 17 digits
// always read back.
static Decimal ShortestDecimal(double magnitude) {
  int low = 0, high = 16;  // the precision sought lies in [low, high]
  Decimal best = *ReadingBackDecimal(magnitude, high);
  while (low < high) {
    const int middle = (low + high) / 2;
    if (const auto d = ReadingBackDecimal(magnitude, middle)) {
      best = *d;
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return best;
}

std::to_chars_result WriteDoubleByPrintf(char* first, char* last, double x) {
  if (!std::isfinite(x)) return CopyOut(first, last, NonFinite(x));
  std::string out = std::signbit(x) ? "-" : "";
  if (x == 0) return CopyOut(first, last, out + "0");
  Decimal d = ShortestDecimal(std::fabs(x));
  d.Digits.erase(d.Digits.find_last_not_of('0') + 1);
  const int n = static_cast<int>(d.Digits.size());
  const int e = d.Exponent;
  const int exponentDigits = std::max(2, static_cast<int>(std::to_string(std::abs(e)).size()));
  const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + exponentDigits;
  const int fixedLength = e >= 0 ? (n <= e + 1 ? e + 1 : n + 1) : 1 - e + n;
  if (fixedLength <= scientificLength) {
    if (n <= e + 1) {
      // A whole number is printed with every digit of its exact value, as printf would.
      out += Printed("%.*f", 0, std::fabs(x));
    } else if (e >= 0) {
      out.append(d.Digits, 0, e + 1).append(1, '.').append(d.Digits, e + 1);
    } else {
      out.append("0.").append(-e - 1, '0').append(d.Digits);
    }
  } else {
    out += d.Digits[0];
    if (n > 1) out.append(1, '.').append(d.Digits, 1);
    const std::string exponent = std::to_string(std::abs(e));
    out += std::string(e < 0 ? "e-" : "e+") + (exponent.size() < 2 ? "0" : "") + exponent;
  }
  return CopyOut(first, last, out);
}

std::to_chars_result WriteDoubleByPrintf(char* first, char* last, double x,
                                         std::chars_format format, int precision) {
  if (!std::isfinite(x)) return CopyOut(first, last, NonFinite(x));
  const char* conversion = format == std::chars_format::fixed ? "%.*f" : "%.*e";
  return CopyOut(first, last, Printed(conversion, precision, x));
}

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether [p, last) starts with `word`, in any case.
static bool StartsWithWord(const char* p, const char* last, std::string_view word) {
  if (last - p < static_cast<std::ptrdiff_t>(word.size())) return false;
  for (char w : word) {
    const char c = *p++;
    if (c != w && c != w - 'a' + 'A') return false;
  }
  return true;
}

// "inf", "infinity" or "nan" with an optional "(letters, digits, _)".
static const char* ScanWord(const char* p, const char* last, bool& isNan) {
  isNan = false;
  if (StartsWithWord(p, last, "infinity")) return p + 8;
  if (StartsWithWord(p, last, "inf")) return p + 3;
  if (!StartsWithWord(p, last, "nan")) return nullptr;
  isNan = true;
  p += 3;
  if (p == last || *p != '(') return p;
  const char* q = p + 1;
  while (q != last &&
         (IsDigit(*q) || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') || *q == '_'))
    ++q;
  return q != last && *q == ')' ? q + 1 : p;
}

std::from_chars_result ReadDoubleByStrtod(const char* first, const char* last, double& value,
                                          std::chars_format format) {
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  bool isNan = false;
  if (const char* end = ScanWord(p, last, isNan)) {
    value =
        isNan ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
    if (negative) value = -value;
    return {end, std::errc()};
  }
  // Digits with at most one point, at least one digit, then an exponent if one is complete.
  const char* q = p;
  bool anyDigit = false, nonZeroDigit = false;
  while (q != last && IsDigit(*q)) anyDigit = true, nonZeroDigit |= *q++ != '0';
  if (q != last && *q == '.') {
    ++q;
    while (q != last && IsDigit(*q)) anyDigit = true, nonZeroDigit |= *q++ != '0';
  }
  if (!anyDigit) return {first, std::errc::invalid_argument};
  if (format != std::chars_format::fixed && q != last && (*q == 'e' || *q == 'E')) {
    const char* r = q + 1;
    if (r != last && (*r == '+' || *r == '-')) ++r;
    if (r != last && IsDigit(*r)) {
      while (r != last && IsDigit(*r)) ++r;
      q = r;
    }
  }
  const std::string text(first, q);
  errno = 0;
  const double read = std::strtod(text.c_str(), nullptr);
  // Too large, or a number that is not zero read as zero: beyond the range of doubles.
  if (std::isinf(read) || (read == 0 && nonZeroDigit)) return {q, std::errc::result_out_of_range};
  value = read;
  return {q, std::errc()};
}
