#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Paths from the program's UTF-8 texts and back. A path made from a plain std::string is read
// in the ANSI code page on Windows, which turns a Cyrillic name into question marks; these
// read and write UTF-8 on every system.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);
