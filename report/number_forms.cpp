// The number forms of the report and the trace. Their digits are those of WriteDouble's fixed
// and scientific forms (decimal_digits), which never look at the process's locale: the decimal
// point is always ".", also under a Russian locale. Each is written straight into its text,
// without a string of its own.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <string>

#include "report/decimal_digits.h"
#include "report/number_forms.h"

// Infinities and NaN never reach the report (the run refuses them); they are shown plainly.
static std::string_view NonFiniteWord(double x) { return std::isnan(x) ? "nan" : "inf"; }

// The magnitude of a finite, non-zero x rounded to `significant` digits (the exact binary
// value, halves to even): its digits without trailing zeros and the decimal exponent of the
// first one.
struct DecimalDigits {
  char Buffer[15];
  std::string_view Digits;
  int Exponent = 0;
};

static void ToDecimalDigits(double x, int significant, DecimalDigits& d) {
  d.Exponent = WriteSignificantDigits(std::fabs(x), significant, d.Buffer);
  const std::string_view all(d.Buffer, significant);
  d.Digits = all.substr(0, all.find_last_not_of('0') + 1);
}

// "d.dddE+XX": the exponent with its sign and at least two digits, as the scientific form
// writes it.
static void AppendMantissaAndExponent(std::string& out, const DecimalDigits& d) {
  out += d.Digits[0];
  if (d.Digits.size() > 1) out.append(1, '.').append(d.Digits.substr(1));
  out += d.Exponent < 0 ? "E-" : "E+";
  const int e = std::abs(d.Exponent);
  if (e >= 100) out += static_cast<char>('0' + e / 100);
  out += static_cast<char>('0' + e / 10 % 10);
  out += static_cast<char>('0' + e % 10);
}

// The sign position, and the whole form of a value without digits of its own: true when done.
static bool AppendSignAndWord(std::string& out, double x) {
  out += x < 0 ? '-' : ' ';
  if (std::isfinite(x) && x != 0) return false;
  out.append(x == 0 ? "0" : NonFiniteWord(x)).append(1, ' ');
  return true;
}

// Plain digits of a magnitude of 1 or more: the integer digits, padded with zeros, and the rest
// after a point.
static void AppendWholeDigits(std::string& out, std::string_view digits, int exponent) {
  const std::size_t integerDigits = exponent + 1;
  out.append(digits.substr(0, integerDigits));
  if (digits.size() < integerDigits) out.append(integerDigits - digits.size(), '0');
  if (digits.size() > integerDigits) out.append(1, '.').append(digits.substr(integerDigits));
}

// The print form: a sign position, the magnitude rounded to 15 significant digits (the exact
// binary value, halves to even) with neither trailing zeros nor a zero before the point, and
// one trailing space. Plain digits are used while the rounded magnitude needs at most 15
// integer digits or at most 15 zeros after the point (1e-16 <= |x| < 1e15); beyond that the
// form is a mantissa and a signed exponent of at least two digits: 1E+15, 1.5E-17.
static void AppendPrintForm(std::string& out, double x) {
  if (AppendSignAndWord(out, x)) return;
  DecimalDigits d;
  ToDecimalDigits(x, 15, d);
  if (d.Exponent > 14 || d.Exponent < -16)
    AppendMantissaAndExponent(out, d);
  else if (d.Exponent < 0)
    out.append(1, '.').append(-d.Exponent - 1, '0').append(d.Digits);
  else
    AppendWholeDigits(out, d.Digits, d.Exponent);
  out += ' ';
}

void PutNumber(ReportFile& f, double x) {
  PutAscii(f, [x](std::string& out) { AppendPrintForm(out, x); });
}

bool IsRoundOff(double x, double largest) {
  return std::fabs(x) < RoundOffShare * std::fabs(largest);
}

static void AppendReadableForm(std::string& out, double x, double largest) {
  if (IsRoundOff(x, largest)) x = 0;
  if (AppendSignAndWord(out, x)) return;
  DecimalDigits d;
  ToDecimalDigits(x, ReadableDigits, d);
  const std::size_t shown = d.Digits.size();
  // The plain digits' length first: a zero before the point and the zeros after it, or the
  // integer digits and the rest after a point.
  const std::size_t integerDigits = d.Exponent < 0 ? 0 : d.Exponent + 1;
  const std::size_t plainSize =
      d.Exponent < 0 ? 2 + (-d.Exponent - 1) + shown
                     : std::max(integerDigits, shown) + (shown > integerDigits ? 1 : 0);
  if (plainSize > ReadablePlainWidth)
    AppendMantissaAndExponent(out, d);
  else if (d.Exponent < 0)
    out.append("0.").append(-d.Exponent - 1, '0').append(d.Digits);
  else
    AppendWholeDigits(out, d.Digits, d.Exponent);
  out += ' ';
}

std::string ReadableForm(double x, double largest) {
  std::string text;
  AppendReadableForm(text, x, largest);
  return text;
}

std::string ReadableText(double x, double largest) {
  std::string text = ReadableForm(x, largest);
  std::erase(text, ' ');
  return text;
}

std::string ValueText(double x) {
  std::string text = ApplyDigitPattern(x, ValuePattern);
  std::erase(text, ' ');
  return text;
}

void PutReadableNumber(ReportFile& f, double x, double largest) {
  PutAscii(f, [x, largest](std::string& out) { AppendReadableForm(out, x, largest); });
}

static bool IsDigitPosition(char c) { return c == '0' || c == '#'; }

// Reads the pattern by the report's rules for "0", "#" and "." (any other character is copied
// in its place). Choices made here for the whole report: the fraction is the exact binary
// value rounded to the pattern's fraction digits (the fixed form, halves to even), never
// passed through a shorter decimal first, so -33.3375 (stored as -33.33749999999999858) gives
// -33.337; the minus sign stands directly ahead of the first digit or point shown; a negative
// value that rounds to zero keeps it (-0.0004 gives " -0.000 "), so the sign takes one column
// whenever the value is negative.
void AppendDigitPattern(std::string& out, double x, std::string_view pattern) {
  if (!std::isfinite(x)) {
    out.append(x < 0 ? "-" : "").append(NonFiniteWord(x));
    return;
  }
  // The point is the pattern's first "."; digit positions before it and after it.
  std::size_t point = pattern.size();
  int positions = 0, fractionDigits = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (point == pattern.size() && pattern[i] == '.')
      point = i;
    else if (IsDigitPosition(pattern[i]))
      ++(point == pattern.size() ? positions : fractionDigits);
  }

  char text[FixedDigitsRoom];
  const std::string_view rounded(text, WriteFixedDigits(std::fabs(x), fractionDigits, text));
  const std::size_t roundedPoint = std::min(rounded.find('.'), rounded.size());
  std::string_view integer = rounded.substr(0, roundedPoint);
  integer.remove_prefix(std::min(integer.find_first_not_of('0'), integer.size()));  // 0 shows none
  const std::string_view fraction = rounded.substr(std::min(roundedPoint + 1, rounded.size()));
  const std::size_t fractionShown = fraction.find_last_not_of('0') + 1;  // "#" hides the rest

  // Written in place: never longer than the pattern, the digits without a position and a sign.
  const std::size_t start = out.size();
  out.resize(start + pattern.size() + integer.size() + 1);
  char* const first = out.data() + start;
  char* w = first;
  char* signAt = nullptr;  // where the first digit or point shown went
  const auto show = [&](char c) {
    if (signAt == nullptr) signAt = w;
    *w++ = c;
  };

  // Integer positions take the number's digits aligned to the right; the first position also
  // takes every digit that has no position of its own, so the integer part is never cut.
  const std::ptrdiff_t extra = static_cast<std::ptrdiff_t>(integer.size()) - positions;
  std::ptrdiff_t position = 0;
  std::size_t fractionIndex = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (i < point && IsDigitPosition(c)) {
      const std::ptrdiff_t index = extra + position;  // the number's digit for this position
      if (index >= 0) {
        for (std::ptrdiff_t k = position == 0 ? 0 : index; k <= index; ++k) show(integer[k]);
      } else if (c == '0') {
        show('0');
      }
      ++position;
    } else if (i >= point && c == '.') {
      show('.');
    } else if (i > point && IsDigitPosition(c)) {
      if (c == '0' || fractionIndex < fractionShown) show(fraction[fractionIndex]);
      ++fractionIndex;
    } else {
      *w++ = c;
    }
  }

  if (x < 0 && signAt != nullptr) {
    std::memmove(signAt + 1, signAt, w - signAt);
    *signAt = '-';
    ++w;
  }
  out.resize(start + (w - first));
}

std::string ApplyDigitPattern(double x, std::string_view pattern) {
  std::string text;
  AppendDigitPattern(text, x, pattern);
  return text;
}

void PutDigitPattern(ReportFile& f, double x, std::string_view pattern) {
  PutAscii(f, [&](std::string& out) { AppendDigitPattern(out, x, pattern); });
}
