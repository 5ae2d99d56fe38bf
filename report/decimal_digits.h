#pragma once

#include <cstddef>

// Decimal digits of a double's magnitude, rounded from its exact binary value with halves to
// even: the digits the fixed and scientific forms of WriteDouble write, which never look at
// the locale. Where the rounding is plain, and it nearly always is, they come from one exact
// product in integers instead of the general conversion, which is several times slower.

// At most this many digits after the point.
inline constexpr int MaxFixedDecimals = 20;
// Room for every text of WriteFixedDigits.
inline constexpr std::size_t FixedDigitsRoom = 310 + 1 + MaxFixedDecimals;

// The finite `magnitude` (not negative) with `decimals` digits after the point and at least
// one before it ("0.250", "12"), as the fixed form writes it. Returns its length.
std::size_t WriteFixedDigits(double magnitude, int decimals, char* out);

// The finite, positive `magnitude` rounded to `count` (1 to 15) significant digits: the digits
// into `digits[0..count-1]`, trailing zeros included; returns the decimal exponent of the first.
int WriteSignificantDigits(double magnitude, int count, char* digits);
