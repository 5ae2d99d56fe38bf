/*
 * Makes a uniquely named temporary directory on construction and tries to remove it with its
 * contents on destruction.
 */
#include "bench/scratch_directory.h"

#include <stdlib.h>

#include <string>
#include <system_error>

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "karkas-bench-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so the pattern holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(), "mkdtemp");
  Path = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(Path, ignored);
}
