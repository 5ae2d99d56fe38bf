#pragma once

#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>

#include <cerrno>
#endif

// The system's own Windows-1251 converter, used by the tests as an independent reference: the
// C library's iconv, or on Windows the code-page conversion of the system itself. `from` and
// `to` are "UTF-8" or "CP1251". Returns nothing when the text holds a character the target
// cannot represent.
#ifdef _WIN32
inline std::optional<std::string> ConvertByIconv(std::string_view text, const char* from,
                                                 const char* to) {
  const auto page = [](std::string_view name) -> UINT { return name == "CP1251" ? 1251 : CP_UTF8; };
  const UINT fromPage = page(from), toPage = page(to);
  if (text.empty()) return std::string();
  std::wstring wide(text.size(), L'\0');
  const int wideLength = MultiByteToWideChar(fromPage, MB_ERR_INVALID_CHARS, text.data(),
                                             int(text.size()), wide.data(), int(wide.size()));
  if (wideLength == 0) return std::nullopt;
  // Windows carries the unassigned 0x98 through as the control U+0098; the code page itself
  // assigns no C1 control at all, and neither does glibc.
  for (int i = 0; i < wideLength; ++i)
    if (wide[i] >= 0x80 && wide[i] <= 0x9F) return std::nullopt;
  std::string out(text.size() * 4 + 4, '\0');
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(toPage, toPage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS,
                                         wide.data(), wideLength, out.data(), int(out.size()),
                                         nullptr, toPage == CP_UTF8 ? nullptr : &usedDefault);
  if (length == 0 || usedDefault) return std::nullopt;
  out.resize(size_t(length));
  return out;
}
#else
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
#endif

inline std::optional<std::string> Utf8To1251(std::string_view utf8) {
  return ConvertByIconv(utf8, "UTF-8", "CP1251");
}
