#pragma once

#include <signal.h>
#include <sys/resource.h>

// While it lives, no file this process writes can grow beyond `bytes`: a write past the limit
// fails with EFBIG (SIGXFSZ is ignored meanwhile), so a test can make a write fail halfway.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool Applied() const { return Set; }

 private:
  rlimit Saved{};
  sighandler_t SavedHandler = SIG_DFL;
  bool Set = false;
};
