#include "ui/cli/checked_output.h"

#include <cerrno>

bool CheckedOutput::Write(std::string_view text) {
  if (Failure != 0) return false;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), File) != text.size()) Failure = errno ? errno : EIO;
  return Failure == 0;
}

bool CheckedOutput::Flush() {
  errno = 0;
  if (Failure == 0 && std::fflush(File) != 0) Failure = errno ? errno : EIO;
  return Failure == 0;
}

std::streamsize CheckedOutput::xsputn(const char* text, std::streamsize n) {
  return Write({text, static_cast<std::size_t>(n)}) ? n : 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return Write({&byte, 1}) ? c : traits_type::eof();
}

int CheckedOutput::sync() { return Flush() ? 0 : -1; }
