#include "files/fresh_directory.h"

#include <random>
#include <string>

std::filesystem::path CreateFreshDirectory(const std::filesystem::path& parent,
                                           std::string_view stem, std::error_code& error) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate =
        parent / (std::string(stem) + std::to_string(random()));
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
