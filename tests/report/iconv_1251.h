#pragma once

#include <iconv.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

// The C library's own Windows-1251 converter, used by the tests as an independent reference.
// Returns nothing when the text holds a character the target cannot represent.
inline std::optional<std::string> ConvertByIconv(std::string_view text, const char* from,
                                                 const char* to) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

inline std::optional<std::string> Utf8To1251(std::string_view utf8) {
  return ConvertByIconv(utf8, "UTF-8", "CP1251");
}
