#include "tests/support/scratch_directory.h"

#include <random>
#include <string>
#include <string_view>
#include <system_error>

// A directory of a new name "<stem><random digits>" in `parent`, readable and writable by its
// owner only; an empty path, with `error` set, when none could be made. The same on every
// system (POSIX has mkdtemp, Windows has not).
static std::filesystem::path CreateFreshDirectory(const std::filesystem::path& parent,
                                                  std::string_view stem, std::error_code& error) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate = parent / (std::string(stem) + std::to_string(random()));
    // create_directory makes it or reports that it exists, in one step: no other process can
    // slip in between.
    if (std::filesystem::create_directory(candidate, error)) {
      std::filesystem::permissions(candidate, std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::replace, error);
      if (!error) return candidate;
      std::error_code ignored;
      std::filesystem::remove(candidate, ignored);
      return {};
    }
    if (error) return {};
  }
  error = std::make_error_code(std::errc::file_exists);
  return {};
}

ScratchDirectory::ScratchDirectory() {
  std::error_code error;
  Path = CreateFreshDirectory(std::filesystem::temp_directory_path(), "karkas-", error);
  if (error) throw std::system_error(error, "scratch directory");
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // Write permission comes back first, since remove_all cannot empty a directory its owner may not
  // write to.
  std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(Path, ignored);
}
