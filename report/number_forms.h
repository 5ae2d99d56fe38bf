#pragma once

#include <string>
#include <string_view>

#include "report/report_file.h"

// Writes the print form of x: sign position, up to 15 significant digits, one trailing space.
void PutNumber(ReportFile& f, double x);

// The pattern of a result value: three decimals.
inline constexpr std::string_view ValuePattern = " ##0.000 ";

// x rendered through a digit pattern such as " ##0.000 " or "      ##     ". Writes nothing.
std::string ApplyDigitPattern(double x, std::string_view pattern);
