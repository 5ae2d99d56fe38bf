#include <gtest/gtest.h>

#include <string>

#include "report/case_blocks.h"

struct CellCase {
  const char* name;
  double v;
  const char* cell;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class ValueCellPad : public testing::TestWithParam<CellCase> {};

// A cell of a value below 10000 in magnitude is 12 characters wide with its point in the
// ninth; exactly 10, 100 or 1000, values rounding up to them, and 10000 or more are wider.
TEST_P(ValueCellPad, AlignsThePoint) { EXPECT_EQ(ValueCell(GetParam().v), GetParam().cell); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueCellPad,
    testing::Values(CellCase{"OneDigit", 5, "      5.000 "},
                    CellCase{"OneDigitNegative", -5, "     -5.000 "},
                    CellCase{"Zero", 0, "      0.000 "},
                    CellCase{"NegativeRoundingToZero", -0.0004, "     -0.000 "},
                    CellCase{"ExactlyTen", 10, "      10.000 "},
                    CellCase{"ExactlyTenNegative", -10, "     -10.000 "},
                    CellCase{"RoundsUpToTen", 9.9996, "      10.000 "},
                    CellCase{"JustAboveTen", 10.001, "     10.001 "},
                    CellCase{"TwoDigits", 52.75, "     52.750 "},
                    CellCase{"TwoDigitsNegative", -52.75, "    -52.750 "},
                    CellCase{"ExactlyHundred", 100, "     100.000 "},
                    CellCase{"ExactlyHundredNegative", -100, "    -100.000 "},
                    CellCase{"ThreeDigits", 123.25, "    123.250 "},
                    CellCase{"ThreeDigitsNegative", -123.25, "   -123.250 "},
                    CellCase{"ExactlyThousand", 1000, "    1000.000 "},
                    CellCase{"ExactlyThousandNegative", -1000, "   -1000.000 "},
                    CellCase{"FourDigits", 1000.5, "   1000.500 "},
                    CellCase{"FourDigitsNegative", -9999.9994, "  -9999.999 "},
                    CellCase{"TenThousand", 10000, "   10000.000 "},
                    CellCase{"TenThousandNegative", -10000, "  -10000.000 "},
                    CellCase{"SixDigits", 123456.5, "   123456.500 "}),
    [](const auto& tested) { return std::string(tested.param.name); });
