#pragma once

#include <charconv>

// Doubles to text and back, always with ".", giving exactly what libstdc++'s std::to_chars and
// std::from_chars give: the shortest form that reads back as the same double, the fixed and
// scientific forms with a precision (the exact binary value rounded, halves to even), and the
// reading rules (no leading blank or "+", "inf", "infinity" and "nan(...)" in any case, a
// value beyond the range of doubles is result_out_of_range with `value` untouched). A text
// that does not fit [first, last) gives value_too_large and `last`.
std::to_chars_result WriteDouble(char* first, char* last, double x);
std::to_chars_result WriteDouble(char* first, char* last, double x, std::chars_format format,
                                 int precision);
// Reads in the general format, where an exponent is taken when one is written, or in the fixed
// one, which takes none.
std::from_chars_result ReadDouble(const char* first, const char* last, double& value,
                                  std::chars_format format = std::chars_format::general);

// The same, built on the C library's exact printf and strtod. The WebAssembly build uses them,
// since its C++ library has no floating-point to_chars or from_chars; they are also compiled
// into the native tests, which hold them against the C++ library's results. They expect the
// "C" locale of a program that never calls setlocale.
std::to_chars_result WriteDoubleByPrintf(char* first, char* last, double x);
std::to_chars_result WriteDoubleByPrintf(char* first, char* last, double x,
                                         std::chars_format format, int precision);
std::from_chars_result ReadDoubleByStrtod(const char* first, const char* last, double& value,
                                          std::chars_format format = std::chars_format::general);
