#pragma once

#include <filesystem>

// A fresh directory of its own under the system's temporary directory, removed with everything
// in it (read-only parts included) when the object goes.
struct ScratchDirectory {
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  std::filesystem::path Path;
};
