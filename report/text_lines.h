#pragma once

#include <string_view>
#include <vector>

// The lines of a text split at LF, each without the CR of a CR LF end; a text that ends with
// a line end has no empty last line. The views point into `text`.
std::vector<std::string_view> SplitTextLines(std::string_view text);
