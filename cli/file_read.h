#pragma once

#include <cstddef>
#include <string>

// Reads at most `limit` + 1 bytes of the file `path` into `bytes` (so a caller sees that a file
// is larger than it takes). On failure says why in the user's words in `problem`.
bool ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes,
                   std::string& problem);
