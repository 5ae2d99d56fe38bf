/*
 * Compares the text forms of a double with fixed strings, one table for each of two forms.
 * PutNumber is checked through a parameterized test that looks at both the bytes and the column it
 * leaves in a new ReportFile. ReadableForm takes a second number to judge the first against, and
 * PutReadableNumber must write the same text into a file.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "report/number_forms.h"

struct PrintFormCase {
  const char* name;
  double x;
  // Starts with a blank or a minus and ends with a blank, so 12 is " 12 " and -3 is "-3 ".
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
  // Columns count from 1, so after the four characters of " 12 " the next one goes to column 5.
  EXPECT_EQ(f.Column, 1 + static_cast<int>(f.Bytes.size()));
}

constexpr double Inf = std::numeric_limits<double>::infinity();

// The names become part of the test names, so GoogleTest needs them unique and made of letters,
// digits or underscores. Several rows sit in pairs at a limit: 1e-16 still fits plain digits while
// 2.5e-17 takes an exponent, and 999999999999999.9 rounds to a sixteenth integer digit and so
// becomes 1E+15.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintForm,
    testing::Values(
        PrintFormCase{"Integer", 12, " 12 "}, PrintFormCase{"Fraction", 4.5, " 4.5 "},
        PrintFormCase{"NoZeroBeforePoint", 0.5, " .5 "},
        PrintFormCase{"Million", 1000000, " 1000000 "}, PrintFormCase{"Negative", -3, "-3 "},
        PrintFormCase{"NegativeFraction", -0.25, "-.25 "}, PrintFormCase{"Zero", 0, " 0 "},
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
    [](const auto& tested) { return std::string(tested.param.name); });

struct ReadableCase {
  const char* Name;
  double X;
  double Largest;  // of the terms it stands with
  const char* Text;
};

// The trace's form: six significant digits, a zero before the point, the exponent only where
// the plain digits would be longer than twelve characters, round-off of its terms as 0.
TEST(ReadableForm, DigitsLeadingZeroExponentAndRoundOff) {
  // A value counts as round-off by its ratio to Largest, not by its size: 2e-9 against 1 is
  // written and 0.9e-9 against 1 is 0, yet 1.75e-15 against itself keeps its digits.
  const ReadableCase cases[] = {
      {"six digits", 1200.35007351042, 1200.35007351042, " 1200.35 "},
      {"negative", -30.500002, 30.500002, "-30.5 "},
      {"leading zero", 0.25, 0.25, " 0.25 "},
      {"negative fraction", -0.4, 0.4, "-0.4 "},
      {"rounded up to a power of ten", 999999.7, 999999.7, " 1000000 "},
      {"seven integer digits, rounded", 1234567.25, 1234567.25, " 1234570 "},
      {"twelve plain characters", 123456789012.0, 123456789012.0, " 123457000000 "},
      {"thirteen: exponent", 1234567890123.0, 1234567890123.0, " 1.23457E+12 "},
      {"exponent without fraction", 2e15, 2e15, " 2E+15 "},
      {"small, plain", 0.0000123456, 1, " 0.0000123456 "},
      {"small, exponent", -1.2345678e-7, 1, "-1.23457E-07 "},
      {"round-off of its terms", 3.5527136788005e-15, 1200.35, " 0 "},
      {"negative round-off", -3.63797880709171e-12, 6000.97, " 0 "},
      {"just above the share", 2e-9, 1, " 0.000000002 "},
      {"just below the share", 0.9e-9, 1, " 0 "},
      {"zero against nothing", 0, 0, " 0 "},
      {"negative zero", -0.0, 1, " 0 "},
      {"a value alone keeps its digits", 1.75413178657296e-15, 1.75413178657296e-15,
       " 1.75413E-15 "},
  };
  for (const ReadableCase& c : cases) {
    EXPECT_EQ(ReadableForm(c.X, c.Largest), c.Text) << c.Name;
    // A new file for every row, since Bytes accumulates what is written.
    ReportFile f;
    PutReadableNumber(f, c.X, c.Largest);
    EXPECT_EQ(f.Bytes, c.Text) << c.Name;
  }
}
