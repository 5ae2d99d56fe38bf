#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// A whole file as bytes, and a file made of exactly these bytes.
std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// Lines split at CR LF; the text after the last CR LF comes last (empty when the bytes end
// with a line end).
std::vector<std::string> SplitCrLfLines(const std::string& bytes);

// The names of the entries of `dir`.
std::set<std::string> ListNames(const std::filesystem::path& dir);
