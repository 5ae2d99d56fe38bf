#include "report/decimal_digits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "report/number_text.h"

// Powers of ten that doubles hold exactly.
static constexpr auto PowersOfTen = [] {
  std::array<double, 23> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

static constexpr auto IntegerPowersOfTen = [] {
  std::array<std::uint64_t, 16> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// Below 2^50 a product's rounding error is at most 1/16, far from the half that decides.
static constexpr double ProductLimit = 1125899906842624.0;

// a * b rounded to the nearest integer, halves excluded: false when the exact product lies too
// close to a half (or on it) to tell without the general conversion, or is out of range. The
// exact product is p + e (Dekker's product, exact in round-to-nearest doubles without
// contraction, which the build keeps off).
static bool RoundProduct(double a, double b, std::uint64_t& n) {
  const double p = a * b;
  if (!(p < ProductLimit)) return false;
  constexpr double Split = 134217729.0;  // 2^27 + 1
  const double ca = Split * a, cb = Split * b;
  const double ah = ca - (ca - a), al = a - ah;
  const double bh = cb - (cb - b), bl = b - bh;
  const double e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
  n = static_cast<std::uint64_t>(p);  // p is not negative: the integer part, exactly
  const double fraction = p - static_cast<double>(n);  // exact
  if (fraction < 0.25) return true;  // with |e| <= 1/16 the exact fraction is below the half
  const double fromHalf = (fraction - 0.5) + e;  // exact difference; the sum keeps its sign
  if (fromHalf == 0) return false;
  if (fromHalf > 0) ++n;
  return true;
}

// The last `count` decimal digits of n, leading zeros included.
static void WriteDigits(std::uint64_t n, int count, char* out) {
  for (int i = count - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
}

std::size_t WriteFixedDigits(double magnitude, int decimals, char* out) {
  std::uint64_t n = 0;
  if (decimals >= 0 && decimals <= 15 && RoundProduct(magnitude, PowersOfTen[decimals], n)) {
    // As many digits as n has, and at least the decimals and one integer digit, written into
    // their places from the right.
    int count = 1;
    while (count < 16 && n >= IntegerPowersOfTen[count]) ++count;
    count = std::max(count, decimals + 1);
    const int length = count + (decimals > 0 ? 1 : 0);
    char* w = out + length;
    for (int i = 0; i < decimals; ++i) {
      *--w = static_cast<char>('0' + n % 10);
      n /= 10;
    }
    if (decimals > 0) *--w = '.';
    while (w > out) {
      *--w = static_cast<char>('0' + n % 10);
      n /= 10;
    }
    return length;
  }
  return WriteDouble(out, out + FixedDigitsRoom, magnitude, std::chars_format::fixed, decimals)
             .ptr -
         out;
}

int WriteSignificantDigits(double magnitude, int count, char* digits) {
  // The exponent from the binary one, possibly one too small; the product's size corrects it.
  int binary = 0;
  std::frexp(magnitude, &binary);
  const int estimate = static_cast<int>(std::floor((binary - 1) * 0.30102999566398120));
  const std::uint64_t lowest = IntegerPowersOfTen[count - 1], above = lowest * 10;
  for (int exponent : {estimate + 1, estimate}) {
    const int scale = count - 1 - exponent;
    std::uint64_t n = 0;
    // Rounded at the last digit only when the product has `count` digits before rounding.
    if (scale < 0 || scale >= static_cast<int>(PowersOfTen.size()) ||
        !(magnitude * PowersOfTen[scale] >= static_cast<double>(lowest)) ||
        !RoundProduct(magnitude, PowersOfTen[scale], n))
      continue;
    if (n == above) {  // 9.99...95 rounds up to the next power of ten
      n /= 10;
      ++exponent;
    }
    if (n >= above) continue;
    WriteDigits(n, count, digits);
    return exponent;
  }
  char text[32];
  const char* end =
      WriteDouble(text, text + sizeof text, magnitude, std::chars_format::scientific, count - 1)
          .ptr;  // d.ddde+XX
  digits[0] = text[0];
  const int point = count > 1 ? 1 : 0;  // no point is written for a single digit
  std::memcpy(digits + 1, text + 1 + point, count - 1);
  const char* e = text + count + point;
  int exponent = 0;
  std::from_chars(e + 2, end, exponent);
  return e[1] == '-' ? -exponent : exponent;
}
