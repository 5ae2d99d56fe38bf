/*
 * Swaps the process's file size limit and SIGXFSZ handler, then restores both.
 */
#include "tests/support/file_size_limit.h"

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  if (getrlimit(RLIMIT_FSIZE, &Saved) != 0) return;
  rlimit small = Saved;
  // A lowered hard limit could not be raised again without privilege.
  small.rlim_cur = bytes;
  SavedHandler = signal(SIGXFSZ, SIG_IGN);
  Set = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

FileSizeLimit::~FileSizeLimit() {
  if (Set) setrlimit(RLIMIT_FSIZE, &Saved);
  signal(SIGXFSZ, SavedHandler);
}
