#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

// Creates a directory of a new name "<stem><random digits>" in `parent`, readable and writable
// by its owner only, and returns its path; an empty path, with `error` set, when none could
// be made. The same on every system (POSIX has mkdtemp, Windows has not).
std::filesystem::path CreateFreshDirectory(const std::filesystem::path& parent,
                                           std::string_view stem, std::error_code& error);
