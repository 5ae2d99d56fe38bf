#pragma once

#include <cstdio>
#include <streambuf>
#include <string_view>

// Standard output that remembers its first failed write (a full disk, a reader that has gone):
// from then on nothing more is printed, and the program says so at its end. The bytes go
// through stdio, so the output keeps its order with what stdio writes itself.
class CheckedOutput : public std::streambuf {
 public:
  explicit CheckedOutput(std::FILE* file) : File(file) {}
  bool Write(std::string_view text);
  bool Flush();
  int Error() const { return Failure; }  // errno of the first failure, 0 while there is none

 protected:
  std::streamsize xsputn(const char* text, std::streamsize n) override;
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  std::FILE* File;
  int Failure = 0;
};
