/*
 * Checks ReadLeadingNumber by itself, with no form or run around it: which beginning of a text
 * counts as the number, and which texts give 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/run/box_input.h"

struct LeadingNumberCase {
  std::string Text;
  double Value;
};

TEST(ReadLeadingNumber, ReadsTheNumberATextBeginsWith) {
  // The longest beginning that forms a number is used: "1e+" has no exponent digit and gives 1,
  // and "0x1A" stops at the "x" and gives 0.
  const LeadingNumberCase cases[] = {
      {"12.5", 12.5}, {"12.5 м", 12.5}, {"12,5", 12},  {"1,5", 1},        {"-3", -3},
      {"+4", 4},      {"5 kN", 5},      {".5", 0.5},   {"-.25", -0.25},   {"7.", 7},
      {"  \t 8", 8},  {"1 000", 1},     {"1e3", 1000}, {"2.5E-2", 0.025}, {"1e", 1},
      {"1e+", 1},     {"3e2м", 300},    {"0x1A", 0},   {"007", 7},        {"1e-310", 1e-310},
  };
  for (const LeadingNumberCase& c : cases) {
    EXPECT_EQ(ReadLeadingNumber(c.Text), c.Value) << '"' << c.Text << '"';
  }
}

TEST(ReadLeadingNumber, GivesZeroForATextThatDoesNotBeginWithANumber) {
  const std::string texts[] = {
      "",
      "   ",
      "abc",
      "Нет значения",
      "inf",
      "-inf",
      "nan",
      "infinity",
      ".",
      "-",
      "+.",
      "--3",
      "+-3",
      "- 3",
      "e3",
      ".e3",
      "м12",
      // Beyond the range of a double: unreadable, not infinity.
      "1e400",
      "-1e400",
      "1e-400",
  };
  // A typed "0" reads as the same 0, so a caller cannot tell it from unreadable text.
  for (const std::string& text : texts) {
    EXPECT_EQ(ReadLeadingNumber(text), 0) << '"' << text << '"';
  }
}

TEST(ReadLeadingNumber, StopsAtTheEndOfTheView) {
  // A view into a longer text: the digits after its end are not part of the number.
  const std::string digits = "12345";
  const std::string exponent = "1e3";
  EXPECT_EQ(ReadLeadingNumber(std::string_view(digits).substr(0, 2)), 12);
  // The cut leaves "1e", so the value is 1 and not 1000.
  EXPECT_EQ(ReadLeadingNumber(std::string_view(exponent).substr(0, 2)), 1);
}
