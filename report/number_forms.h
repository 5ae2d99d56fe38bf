#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "report/report_file.h"

// Writes the print form of x: sign position, up to 15 significant digits, one trailing space.
void PutNumber(ReportFile& f, double x);

// The trace's number form, for a reader: a sign position, the magnitude rounded to at most
// ReadableDigits significant digits with a zero before the point, and one trailing space; a
// mantissa and an exponent (1.23457E+12) only where the plain digits would take more than
// ReadablePlainWidth characters. A value below RoundOffShare of `largest`, the largest magnitude
// among the terms it stands with, is the round-off of their sum and is written as 0.
inline constexpr int ReadableDigits = 6;
inline constexpr std::size_t ReadablePlainWidth = 12;
inline constexpr double RoundOffShare = 1e-9;
std::string ReadableForm(double x, double largest);
// Whether ReadableForm writes x as the round-off 0 against `largest`.
bool IsRoundOff(double x, double largest);
// ReadableForm without its blanks: "-36.9473".
std::string ReadableText(double x, double largest);
void PutReadableNumber(ReportFile& f, double x, double largest);

// The pattern of a result value: three decimals.
inline constexpr std::string_view ValuePattern = " ##0.000 ";
// A result value as the report prints it, without blanks: "-9.987", "0.000".
std::string ValueText(double x);

// x rendered through a digit pattern such as " ##0.000 " or "      ##     " (ASCII, at most 20
// digit positions after the point). Writes nothing.
std::string ApplyDigitPattern(double x, std::string_view pattern);
// The same text appended to `out`.
void AppendDigitPattern(std::string& out, double x, std::string_view pattern);
// The same text written as a text item.
void PutDigitPattern(ReportFile& f, double x, std::string_view pattern);
