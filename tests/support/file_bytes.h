#pragma once

#include <filesystem>
#include <string>

// A whole file as bytes, and a file made of exactly these bytes.
std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
