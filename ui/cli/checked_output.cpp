/*
 * Gathers the program's output in memory and hands it to the descriptor once 4096 bytes are held,
 * at a line end on a terminal, or on Flush. The stream buffer sets up no storage of its own, so
 * stream output and direct writes share one Held text and one lasting Failure.
 */
#include "ui/cli/checked_output.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>

#include "files/interrupted_call.h"

// As much as stdio holds for a pipe or a file: a reader sees the lines about as soon as before.
static constexpr std::size_t HeldLimit = 4096;

CheckedOutput::CheckedOutput(std::FILE* file)
    : Descriptor(fileno(file)), LineByLine(isatty(fileno(file)) != 0) {}

bool CheckedOutput::Write(std::string_view text) {
  if (Failure != 0) return false;
  Held.append(text);
  if (Held.size() >= HeldLimit || (LineByLine && text.find('\n') != std::string_view::npos))
    return Flush();
  return true;
}

bool CheckedOutput::Flush() {
  // A view into Held, which must stay unchanged until the loop ends; if 3000 of 5000 bytes are
  // accepted, the next call offers the other 2000.
  std::string_view rest = Held;
  while (Failure == 0 && !rest.empty()) {
    const auto n = RetryInterrupted(
        [&] { return write(Descriptor, rest.data(), static_cast<unsigned>(rest.size())); });
    if (n < 0)
      Failure = errno ? errno : EIO;
    else
      rest.remove_prefix(static_cast<std::size_t>(n));
  }
  // After a failure the unwritten rest is dropped too, since Write refuses everything later.
  Held.clear();
  return Failure == 0;
}

std::streamsize CheckedOutputBuffer::xsputn(const char* text, std::streamsize n) {
  return Output.Write({text, static_cast<std::size_t>(n)}) ? n : 0;
}

CheckedOutputBuffer::int_type CheckedOutputBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return Output.Write({&byte, 1}) ? c : traits_type::eof();
}

int CheckedOutputBuffer::sync() { return Output.Flush() ? 0 : -1; }
