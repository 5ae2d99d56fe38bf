/*
 * Creates a temporary directory or throws, and deletes its tree on destruction.
 */
#include "tests/support/scratch_directory.h"

#include <string>
#include <system_error>

#include "files/fresh_directory.h"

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
