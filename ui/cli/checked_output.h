#pragma once

#include <cstdio>
#include <streambuf>
#include <string>
#include <string_view>

// Standard output that remembers its first failed write (a full disk, a reader that has gone):
// from then on nothing more is printed, and the program says so at its end. It holds the bytes
// itself and writes them with the system's own call, a line at a time to a terminal: a write
// that a signal interrupts is made again with exactly the bytes not yet written, which stdio,
// dropping what it held at any failure, cannot do.
class CheckedOutput {
 public:
  explicit CheckedOutput(std::FILE* file);
  bool Write(std::string_view text);
  bool Flush();
  int Error() const { return Failure; }  // errno of the first failure, 0 while there is none

 private:
  int Descriptor;
  bool LineByLine;   // a terminal shows each line as it ends
  std::string Held;  // written, and not yet given to the system
  int Failure = 0;
};

// A CheckedOutput as a stream's buffer, for the commands that print as they go. Kept apart
// from it because a stream buffer constructs a std::locale, whose set-up a one-student run,
// which prints once at its end, need not pay at its start.
class CheckedOutputBuffer : public std::streambuf {
 public:
  explicit CheckedOutputBuffer(CheckedOutput& output) : Output(output) {}

 protected:
  std::streamsize xsputn(const char* text, std::streamsize n) override;
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  CheckedOutput& Output;
};
