#pragma once

#include <string>
#include <string_view>
#include <vector>

// The little JSON the page reads: strings, numbers and lists of strings, written by hand so
// the module carries no JSON library.
std::string JsonString(std::string_view utf8);
std::string JsonStrings(const std::vector<std::string>& texts);
std::string JsonNumber(double x);
