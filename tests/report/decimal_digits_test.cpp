// The digits of the report's number forms against the general conversion they stand in for:
// every value, whichever way it is converted, gives WriteDouble's bytes.

#include "report/decimal_digits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "report/number_text.h"

static std::string Fixed(double m, int decimals) {
  char text[FixedDigitsRoom];
  return std::string(text, WriteFixedDigits(m, decimals, text));
}

static std::string GeneralFixed(double m, int decimals) {
  char text[FixedDigitsRoom];
  return std::string(
      text, WriteDouble(text, text + sizeof text, m, std::chars_format::fixed, decimals).ptr);
}

// "d.ddde+XX" from the `count` digits and the exponent, as the scientific form writes it.
static std::string Significant(double m, int count) {
  char digits[15];
  const int e = WriteSignificantDigits(m, count, digits);
  const std::string exponent = std::to_string(std::abs(e));
  return std::string(1, digits[0]) + (count > 1 ? "." : "") + std::string(digits + 1, count - 1) +
         "e" + (e < 0 ? "-" : "+") + (exponent.size() < 2 ? "0" : "") + exponent;
}

static std::string GeneralSignificant(double m, int count) {
  char text[32];
  return std::string(
      text, WriteDouble(text, text + sizeof text, m, std::chars_format::scientific, count - 1).ptr);
}

// Values where the fast rounding is hard: exact halves, values a hair beside a half, powers of
// ten and their neighbours, the nines that round up to the next power, the extremes.
static std::vector<double> HardValues() {
  std::vector<double> values = {0.0,
                                0.5,
                                1.5,
                                2.5,
                                0.125,
                                0.375,
                                2.675,
                                1.0005,
                                1.0015,
                                33.3375,
                                9.9995,
                                99.9995,
                                0.0005,
                                0.00049999999999999,
                                5e-324,
                                2.2250738585072014e-308,
                                1.7976931348623157e308,
                                999999999999999.5,
                                99999999999999.95,
                                9.999999999999995,
                                123456789012345.5,
                                0.1,
                                0.2,
                                0.3,
                                1e15,
                                1e14,
                                1e-16,
                                1e-17};
  for (int k = -30; k <= 30; ++k) {
    const double p = std::pow(10.0, k);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300)});
  }
  for (int k = 1; k <= 15; ++k) {  // 0.99...95 with k nines
    const double nines = 1 - 5 * std::pow(10.0, -k - 1);
    values.insert(values.end(), {nines, std::nextafter(nines, 0.0), std::nextafter(nines, 2.0)});
  }
  return values;
}

TEST(DecimalDigits, AreThoseOfTheGeneralConversionForHardValues) {
  for (const double m : HardValues()) {
    for (int decimals = 0; decimals <= MaxFixedDecimals; ++decimals)
      ASSERT_EQ(Fixed(m, decimals), GeneralFixed(m, decimals)) << m << " " << decimals;
    for (int count = 1; count <= 15 && m > 0; ++count)
      ASSERT_EQ(Significant(m, count), GeneralSignificant(m, count)) << m << " " << count;
  }
}

TEST(DecimalDigits, AreThoseOfTheGeneralConversionForRandomValuesOfEverySize) {
  std::mt19937_64 random(20241226);
  std::uniform_real_distribution<double> exponent(-20, 20);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 200000; ++i) {
    // Values of the course's sizes, and any bit pattern of a finite double.
    double m = std::pow(10.0, exponent(random));
    if (i % 4 == 0) {
      const std::uint64_t b = bits(random) & 0x7FFFFFFFFFFFFFFFu;
      std::memcpy(&m, &b, sizeof m);
      if (!std::isfinite(m)) continue;
    }
    if (i % 4 == 1) m = std::round(m * 1000) / 1000;  // typed values and three-decimal results
    for (const int count : {6, 15, 1 + i % 15}) {
      if (m > 0) {
        ASSERT_EQ(Significant(m, count), GeneralSignificant(m, count)) << m << " " << count;
      }
    }
    const int decimals = i % 5;
    ASSERT_EQ(Fixed(m, decimals), GeneralFixed(m, decimals)) << m << " " << decimals;
  }
}
