#pragma once

#include <string>
#include <string_view>
#include <variant>

// What the load cases hand to the report for their load lines.

inline constexpr std::string_view ForceUnit = "кН";

// One item of a load line: a text, or a number in its print form. All items are joined and
// the last one ends the line.
using LineItem = std::variant<std::string, double>;
