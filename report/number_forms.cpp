// The two number forms of the report. Both are built from WriteDouble, which never looks at
// the process's locale: the decimal point is always ".", also under a Russian locale.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "report/number_forms.h"
#include "report/number_text.h"

// Infinities and NaN never reach the report (the run refuses them); they are shown plainly.
static std::string NonFiniteWord(double x) { return std::isnan(x) ? "nan" : "inf"; }

// The magnitude of a finite, non-zero x rounded to `significant` digits (the exact binary
// value, halves to even): its digits without trailing zeros, the decimal exponent of the first
// one, and that exponent as the scientific form writes it (a sign and at least two digits).
struct DecimalDigits {
  std::string Digits;
  int Exponent = 0;
  std::string ExponentText;
};

static DecimalDigits ToDecimalDigits(double x, int significant) {
  char buffer[32];
  const char* end = WriteDouble(buffer, buffer + sizeof buffer, std::fabs(x),
                                std::chars_format::scientific, significant - 1).ptr;
  const std::string_view text(buffer, end - buffer);  // d.ddde+XX
  const std::size_t e = text.find('e');
  DecimalDigits d;
  d.Digits = std::string(text.substr(0, 1)).append(text.substr(2, e - 2));
  d.Digits.erase(d.Digits.find_last_not_of('0') + 1);
  std::from_chars(text.data() + e + 2, end, d.Exponent);
  if (text[e + 1] == '-') d.Exponent = -d.Exponent;
  d.ExponentText = text.substr(e + 1);
  return d;
}

// The print form: a sign position, the magnitude rounded to 15 significant digits (the exact
// binary value, halves to even) with neither trailing zeros nor a zero before the point, and
// one trailing space. Plain digits are used while the rounded magnitude needs at most 15
// integer digits or at most 15 zeros after the point (1e-16 <= |x| < 1e15); beyond that the
// form is a mantissa and a signed exponent of at least two digits: 1E+15, 1.5E-17.
static std::string PrintForm(double x) {
  std::string out(1, x < 0 ? '-' : ' ');
  if (!std::isfinite(x)) return out + NonFiniteWord(x) + " ";
  if (x == 0) return out + "0 ";

  DecimalDigits d = ToDecimalDigits(x, 15);
  std::string& digits = d.Digits;
  const int exponent = d.Exponent;
  if (exponent > 14 || exponent < -16) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += 'E';
    out.append(d.ExponentText);
  } else if (exponent < 0) {
    out += "." + std::string(-exponent - 1, '0') + digits;
  } else {
    const std::size_t integerDigits = exponent + 1;
    if (digits.size() < integerDigits) digits.append(integerDigits - digits.size(), '0');
    out += digits.substr(0, integerDigits);
    if (digits.size() > integerDigits) out += "." + digits.substr(integerDigits);
  }
  return out + " ";
}

void PutNumber(ReportFile& f, double x) { PutText(f, PrintForm(x)); }

std::string ReadableForm(double x, double largest) {
  if (std::fabs(x) < RoundOffShare * std::fabs(largest)) x = 0;
  std::string out(1, x < 0 ? '-' : ' ');
  if (!std::isfinite(x)) return out.append(NonFiniteWord(x)).append(" ");
  if (x == 0) return out.append("0 ");

  const DecimalDigits d = ToDecimalDigits(x, ReadableDigits);
  const std::string& digits = d.Digits;
  const int exponent = d.Exponent;

  // Built by appending only: g++ 12 warns falsely of overlapping copies in chains of "+".
  std::string plain;
  if (exponent < 0) {
    plain.append("0.").append(-exponent - 1, '0').append(digits);
  } else {
    const std::size_t integerDigits = exponent + 1;
    plain.append(digits, 0, integerDigits);
    if (plain.size() < integerDigits) plain.append(integerDigits - plain.size(), '0');
    if (digits.size() > integerDigits) plain.append(".").append(digits, integerDigits);
  }
  if (plain.size() <= ReadablePlainWidth) return out.append(plain).append(" ");
  out.append(digits, 0, 1);
  if (digits.size() > 1) out.append(".").append(digits, 1);
  out.append("E").append(d.ExponentText);
  return out.append(" ");
}

void PutReadableNumber(ReportFile& f, double x, double largest) {
  PutText(f, ReadableForm(x, largest));
}

static bool IsDigitPosition(char c) { return c == '0' || c == '#'; }

// Reads the pattern by the report's rules for "0", "#" and "." (any other character is copied
// in its place). Choices made here for the whole report: the fraction is the exact binary
// value rounded to the pattern's fraction digits (the fixed form, halves to even), never
// passed through a shorter decimal first, so -33.3375 (stored as -33.33749999999999858) gives
// -33.337; the minus sign stands directly ahead of the first digit or point shown; a negative
// value that rounds to zero keeps it (-0.0004 gives " -0.000 "), so the sign takes one column
// whenever the value is negative.
std::string ApplyDigitPattern(double x, std::string_view pattern) {
  if (!std::isfinite(x)) return (x < 0 ? "-" : "") + NonFiniteWord(x);
  const std::size_t point = std::min(pattern.find('.'), pattern.size());
  const std::string_view integerPattern = pattern.substr(0, point);
  const std::string_view fractionPattern = pattern.substr(point);
  const auto fractionDigits = static_cast<int>(
      std::count_if(fractionPattern.begin(), fractionPattern.end(), IsDigitPosition));

  std::string rounded(std::numeric_limits<double>::max_exponent10 + 3 + fractionDigits, '\0');
  rounded.resize(WriteDouble(rounded.data(), rounded.data() + rounded.size(), std::fabs(x),
                             std::chars_format::fixed, fractionDigits).ptr -
                 rounded.data());
  const std::size_t roundedPoint = std::min(rounded.find('.'), rounded.size());
  std::string integer = rounded.substr(0, roundedPoint);
  integer.erase(0, integer.find_first_not_of('0'));  // a zero integer part has no digits
  const std::string fraction = rounded.substr(std::min(roundedPoint + 1, rounded.size()));
  const std::size_t fractionShown = fraction.find_last_not_of('0') + 1;  // "#" hides the rest

  std::string out;
  std::size_t signAt = std::string::npos;
  const auto markShown = [&] { signAt = std::min(signAt, out.size()); };

  // Integer positions take the number's digits aligned to the right; the first position also
  // takes every digit that has no position of its own, so the integer part is never cut.
  const auto positions = std::count_if(integerPattern.begin(), integerPattern.end(),
                                       IsDigitPosition);
  const std::ptrdiff_t extra = static_cast<std::ptrdiff_t>(integer.size()) - positions;
  std::ptrdiff_t position = 0;
  for (char c : integerPattern) {
    if (!IsDigitPosition(c)) {
      out += c;
      continue;
    }
    const std::ptrdiff_t index = extra + position;  // the number's digit for this position
    if (index >= 0) {
      markShown();
      out.append(integer, position == 0 ? 0 : index, position == 0 ? index + 1 : 1);
    } else if (c == '0') {
      markShown();
      out += '0';
    }
    ++position;
  }

  std::size_t fractionIndex = 0;
  for (char c : fractionPattern) {
    if (c == '.') {
      markShown();
      out += '.';
    } else if (!IsDigitPosition(c)) {
      out += c;
    } else {
      if (c == '0' || fractionIndex < fractionShown) {
        markShown();
        out += fraction[fractionIndex];
      }
      ++fractionIndex;
    }
  }

  if (x < 0 && signAt != std::string::npos) out.insert(signAt, 1, '-');
  return out;
}
