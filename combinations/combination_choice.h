#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "combinations/combination_search.h"

// The student's choice of the rules as typed on a command line or in a box.

// "snip" or "sp20", or the code's name in full ("СНиП 2.01.07-85", "СП 20.13330.2016").
std::optional<LoadCode> ReadLoadCode(std::string_view text);

// gamma_f: a positive number with a decimal point, nothing before or after it.
std::optional<double> ReadRoofLoadFactor(std::string_view text);

// What to tell the user when ReadRoofLoadFactor refuses `text`.
std::string RoofLoadFactorRefusal(std::string_view text);
