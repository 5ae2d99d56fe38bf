#include "files/report_text.h"

#include <fstream>
#include <iterator>

#include "report/windows_1251.h"

std::optional<std::string> ReadReportText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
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
