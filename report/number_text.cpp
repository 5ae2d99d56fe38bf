/*
 * Picks at compile time which back end converts doubles to and from text, so callers such as the
 * digit writers use one set of signatures in both builds.
 */
#include "report/number_text.h"

// Where the C++ library converts doubles itself, its own conversions are used.
#ifdef __EMSCRIPTEN__
std::to_chars_result WriteDouble(char* first, char* last, double x) {
  return WriteDoubleByPrintf(first, last, x);
}
std::to_chars_result WriteDouble(char* first, char* last, double x, std::chars_format format,
                                 int precision) {
  return WriteDoubleByPrintf(first, last, x, format, precision);
}
std::from_chars_result ReadDouble(const char* first, const char* last, double& value,
                                  std::chars_format format) {
  return ReadDoubleByStrtod(first, last, value, format);
}
#else
std::to_chars_result WriteDouble(char* first, char* last, double x) {
  // No terminating zero is written; the text ends at the returned ptr.
  return std::to_chars(first, last, x);
}
std::to_chars_result WriteDouble(char* first, char* last, double x, std::chars_format format,
                                 int precision) {
  // An exact half goes to the even digit: 0.125 with precision 2, fixed, gives 0.12.
  return std::to_chars(first, last, x, format, precision);
}
std::from_chars_result ReadDouble(const char* first, const char* last, double& value,
                                  std::chars_format format) {
  // Reading stops at the first character that does not fit: "12e3" in the fixed format gives 12,
  // with ptr at the "e".
  return std::from_chars(first, last, value, format);
}
#endif
