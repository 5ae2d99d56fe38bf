/*
 * Turns the typed load code and roof factor into values, giving no value for text it does not
 * accept.
 */
#include "combinations/combination_choice.h"

#include <cmath>

#include "report/number_text.h"

std::optional<LoadCode> ReadLoadCode(std::string_view text) {
  // The comparison is exact, so "SNIP" or a trailing space is refused.
  for (LoadCode code : {LoadCode::Snip1985, LoadCode::Sp2016})
    if (text == LoadCodeName(code) || text == (code == LoadCode::Snip1985 ? "snip" : "sp20"))
      return code;
  return std::nullopt;
}

std::optional<double> ReadRoofLoadFactor(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = ReadDouble(text.data(), end, value, std::chars_format::fixed);
  // `ptr != end` refuses text left over after the number, and `!(value > 0)` refuses zero and
  // negatives.
  if (text.empty() || error != std::errc() || ptr != end || !std::isfinite(value) || !(value > 0))
    return std::nullopt;
  return value;
}

std::string RoofLoadFactorRefusal(std::string_view text) {
  return "коэффициент надежности gamma_f \"" + std::string(text) +
         "\" не принят: нужно положительное число с точкой, например 1.1";
}
