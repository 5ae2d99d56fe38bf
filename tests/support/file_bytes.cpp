/*
 * Moves whole files in binary mode, so line ends reach the tests unconverted, and splits text or
 * lists directories for comparison.
 */
#include "tests/support/file_bytes.h"

#include <fstream>
#include <iterator>

#include "files/utf8_path.h"

std::string ReadBytes(const std::filesystem::path& file) {
  // A file that cannot be opened reads as an empty string, not an error.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> SplitCrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Resuming two bytes past each CR LF turns "a\r\nb" into "a" and "b"; a lone LF stays inside its
  // line.
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  lines.push_back(bytes.substr(start));
  return lines;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::set<std::string> ListNames(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.insert(Utf8FromPath(entry.path().filename()));
  return names;
}
