#pragma once

#include <cstddef>
#include <string_view>

// How a number box's text is read: the decimal number it begins with ("." as the point,
// optional sign and exponent), the rest of the text left unread.

// The number a text begins with and where it ends; without a number (or with one beyond the
// range of doubles), 0 and where one would have begun (after blanks and a sign) or ended.
struct LeadingNumber {
  double Value = 0;
  std::size_t End = 0;
};
LeadingNumber ScanLeadingNumber(std::string_view text);

// Its value alone: 0 when the text does not begin with a number or the number is beyond the
// range of doubles.
double ReadLeadingNumber(std::string_view text);

// Whether the number a text begins with goes on with a comma and a digit ("12,5", "0,5 м"):
// a decimal comma where the point belongs. So does a text that begins with one (",5").
bool HasDecimalComma(std::string_view text);
