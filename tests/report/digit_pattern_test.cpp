/*
 * Checks how a number is rendered through a pattern of digit positions and literal characters.
 * Each table row gives a value, a pattern and the exact text expected, and one parameterized test
 * body runs over the rows of three groups. The first two groups each hold one pattern fixed and
 * vary the value, mostly to probe rounding, sign and width; the third varies the pattern as well
 * and ends with values that are not finite.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "report/number_forms.h"

// One row of a table. The name also becomes part of the GoogleTest test name, so it must be unique
// within its group and hold only letters, digits or underscores.
struct PatternCase {
  const char* name;
  double x;
  const char* pattern;
  const char* text;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }

class DigitPattern : public testing::TestWithParam<PatternCase> {};

// The whole text is compared, so the spaces a pattern puts around the number count too.
TEST_P(DigitPattern, RendersTheValue) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(ApplyDigitPattern(c.x, c.pattern), c.text);
}

// `0` always shows a digit, `#` only when the number reaches that position: 0.25 gives " 0.250 ".
// Integer digits beyond the three positions are still written, so the text grows instead of losing
// digits.
constexpr const char* Result = " ##0.000 ";
constexpr const char* Section = "      ##     ";

INSTANTIATE_TEST_SUITE_P(
    ResultPattern, DigitPattern,
    testing::Values(PatternCase{"Integer", 5, Result, " 5.000 "},
                    PatternCase{"ZeroIntegerPart", 0.25, Result, " 0.250 "},
                    PatternCase{"RoundsFraction", 123.4567, Result, " 123.457 "},
                    PatternCase{"RoundsUpToTen", 9.9996, Result, " 10.000 "},
                    PatternCase{"RoundsUpToHundred", 99.9997, Result, " 100.000 "},
                    PatternCase{"StaysBelowTen", 9.9994, Result, " 9.999 "},
                    PatternCase{"TenThousand", 10000, Result, " 10000.000 "},
                    PatternCase{"IntegerNeverCut", 1234567.5, Result, " 1234567.500 "},
                    PatternCase{"Zero", 0, Result, " 0.000 "},
                    PatternCase{"NegativeZero", -0.0, Result, " 0.000 "},
                    PatternCase{"Negative", -5, Result, " -5.000 "},
                    PatternCase{"NegativeThreeDigits", -123.4567, Result, " -123.457 "},
                    PatternCase{"NegativeRoundsToZero", -0.0004, Result, " -0.000 "},
                    PatternCase{"NegativeRoundsAwayFromZero", -0.0006, Result, " -0.001 "},
                    // -33.3375 is stored as -33.33749999999999858: it rounds down, not up.
                    PatternCase{"ExactBinaryValueJustBelowHalf", -33.3375, Result, " -33.337 "},
                    PatternCase{"ExactHalfToEvenDown", 0.0625, Result, " 0.062 "},
                    PatternCase{"ExactHalfToEvenUp", 0.1875, Result, " 0.188 "},
                    PatternCase{"Huge", 1e20, Result, " 100000000000000000000.000 "}),
    [](const auto& tested) { return std::string(tested.param.name); });

// With no `0` position, zero leaves only the 6 + 5 = 11 literal spaces. With no fraction positions
// the value is rounded to an integer, again with ties to even: 2.5 gives 2 and 3.5 gives 4.
INSTANTIATE_TEST_SUITE_P(SectionPattern, DigitPattern,
                         testing::Values(PatternCase{"One", 1, Section, "      1     "},
                                         PatternCase{"Eight", 8, Section, "      8     "},
                                         PatternCase{"TwoDigits", 12, Section, "      12     "},
                                         PatternCase{"ThreeDigits", 123, Section, "      123     "},
                                         PatternCase{"ZeroShowsNothing", 0, Section, "           "},
                                         PatternCase{"HalfToEvenDown", 2.5, Section,
                                                     "      2     "},
                                         PatternCase{"HalfToEvenUp", 3.5, Section, "      4     "}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Literals inside the number keep their place among the digits. For -1234.5 in "x# #0.0y" the
// three integer positions take four digits, so the first takes "12", the space follows, then "34";
// the minus goes right before the first digit, after the x. A pattern without digit positions
// comes back unchanged, and infinity and NaN drop the pattern together with its spaces.
INSTANTIATE_TEST_SUITE_P(
    OtherPatterns, DigitPattern,
    testing::Values(PatternCase{"LeadingZeroPositions", 7, "000", "007"},
                    PatternCase{"NoIntegerDigitShown", 0.25, "#.00", ".25"},
                    PatternCase{"SignAheadOfPoint", -0.25, "#.00", "-.25"},
                    PatternCase{"OptionalFractionDigitHidden", 0.5, "0.0#", "0.5"},
                    PatternCase{"OptionalFractionDigitShown", 0.25, "0.0#", "0.25"},
                    PatternCase{"OtherCharactersCopied", -1234.5, "x# #0.0y", "x-12 34.5y"},
                    PatternCase{"NoDigitPositions", 5, "abc", "abc"},
                    PatternCase{"Infinity", std::numeric_limits<double>::infinity(), Result, "inf"},
                    PatternCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), Result,
                                "nan"}),
    [](const auto& tested) { return std::string(tested.param.name); });
