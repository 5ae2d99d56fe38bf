#pragma once

#include <cstddef>
#include <string>

// Opens the file `path` for reading; a negative descriptor, with the reason in the user's words
// in `problem`, when it cannot be read (a folder included).
int OpenFileToRead(const std::string& path, std::string& problem);
// Reads up to `size` bytes of `fd` into `buffer`, waiting out interruptions: how many, 0 at the
// end, negative on an error (with `problem` set).
std::ptrdiff_t ReadFileBytes(int fd, char* buffer, std::size_t size, std::string& problem);

// Starts `fd` over at its first byte; false, with the reason in `problem`, where it cannot.
bool RewindFile(int fd, std::string& problem);

// Reads at most `limit` + 1 bytes of the file `path` into `bytes` (so a caller sees that a file
// is larger than it takes). On failure says why in the user's words in `problem`.
bool ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes,
                   std::string& problem);
