#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "report/number_forms.h"

struct PrintFormCase {
  const char* name;
  double x;
  const char* text;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PrintFormCase& c, std::ostream* os) { *os << c.name; }

class PrintForm : public testing::TestWithParam<PrintFormCase> {};

TEST_P(PrintForm, WritesSignDigitsAndOneSpace) {
  const PrintFormCase& c = GetParam();
  ReportFile f;
  PutNumber(f, c.x);
  EXPECT_EQ(f.Bytes, c.text);
  EXPECT_EQ(f.Column, 1 + static_cast<int>(f.Bytes.size()));
}

constexpr double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintForm,
    testing::Values(
        PrintFormCase{"Integer", 12, " 12 "},
        PrintFormCase{"Fraction", 4.5, " 4.5 "},
        PrintFormCase{"NoZeroBeforePoint", 0.5, " .5 "},
        PrintFormCase{"Million", 1000000, " 1000000 "},
        PrintFormCase{"Negative", -3, "-3 "},
        PrintFormCase{"NegativeFraction", -0.25, "-.25 "},
        PrintFormCase{"Zero", 0, " 0 "},
        PrintFormCase{"NegativeZero", -0.0, " 0 "},
        PrintFormCase{"BinaryNoiseRoundedAway", 0.1 + 0.2, " .3 "},
        PrintFormCase{"FifteenSignificantDigits", 1.0 / 3, " .333333333333333 "},
        PrintFormCase{"LastDigitRoundedUp", 2.0 / 3, " .666666666666667 "},
        PrintFormCase{"IntegerAndFifteenDigits", 1234.56789012345678, " 1234.56789012346 "},
        PrintFormCase{"SmallFraction", 0.000123, " .000123 "},
        PrintFormCase{"FifteenIntegerDigits", 123456789012345, " 123456789012345 "},
        PrintFormCase{"RoundsUpToSixteenDigits", 999999999999999.9, " 1E+15 "},
        PrintFormCase{"SixteenIntegerDigits", 1234567890123456, " 1.23456789012346E+15 "},
        PrintFormCase{"Huge", -1.5e300, "-1.5E+300 "},
        PrintFormCase{"FifteenLeadingZeros", 1e-16, " .0000000000000001 "},
        PrintFormCase{"SixteenLeadingZeros", 2.5e-17, " 2.5E-17 "},
        PrintFormCase{"Subnormal", 5e-324, " 4.94065645841247E-324 "},
        PrintFormCase{"Infinity", -Inf, "-inf "},
        PrintFormCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), " nan "}),
    [](const auto& info) { return std::string(info.param.name); });
