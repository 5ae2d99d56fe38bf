#include "files/report_text.h"

#include <cstdio>

#include "report/windows_1251.h"

// C stdio rather than a stream: the WebAssembly page, which reads its report back too, does
// without the C++ streams' code (a third of its size).
static std::FILE* OpenForReading(const std::filesystem::path& file) {
#ifdef _WIN32
  return _wfopen(file.c_str(), L"rb");
#else
  return std::fopen(file.c_str(), "rb");
#endif
}

std::optional<std::string> ReadReportText(const std::filesystem::path& file) {
  std::FILE* in = OpenForReading(file);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[8192];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, n);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return std::nullopt;
  return ReportBytesAsText(bytes);
}

std::string ReportBytesAsText(std::string_view bytes) {
  const std::string text = DecodeWindows1251(bytes);
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
  return lines;
}
