#include "files/utf8_path.h"

#ifdef _WIN32
#include "files/wide_text.h"

// Through the system's own conversion, which puts U+FFFD for a broken sequence where the
// standard library's would throw.
std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(WideFromUtf8(utf8));
}

std::string Utf8FromPath(const std::filesystem::path& path) { return Utf8FromWide(path.native()); }
#else
// The bytes are the name.
std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::string(utf8));
}

std::string Utf8FromPath(const std::filesystem::path& path) { return path.native(); }
#endif
