/*
 * Converts text between UTF-8 and UTF-16 with two system calls each way: one measures the result,
 * the next fills a string of exactly that length.
 */
#include "files/wide_text.h"

#include <windows.h>

std::wstring WideFromUtf8(std::string_view utf8, bool* valid) {
  if (valid) *valid = true;
  // The system call fails on a zero size, so empty text returns here, still valid.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  DWORD flags = MB_ERR_INVALID_CHARS;
  if (length == 0) {
    if (valid) *valid = false;
    flags = 0;  // convert again, with replacement characters
    length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  }
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, flags, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  // With the size given explicitly, the length counts no terminating NUL: a lone "П" gives 2.
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}
