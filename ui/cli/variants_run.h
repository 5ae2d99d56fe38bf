#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

// karkas-cli --variants: a group's variants drawn from the teacher's ranges file, written as
// «Варианты <группа>.csv» (the group file --batch reads) and «Задание <группа>.txt» (the
// assignment sheet) into `Directory`.
struct VariantsRequest {
  std::string RangesFile;
  std::string NamesFile;                   // the students' list; empty for numbered variants
  std::string Group;                       // --group; may be empty when the list names the group
  std::optional<std::string> Count, Seed;  // as typed
  std::filesystem::path Directory;
};

// Prints the seed, the files written and the count to `out`, every fault to `err`. Returns 0
// when both files are written, 1 when the ranges give too few variants, 2 for a fault of the
// command line or of the ranges or the list, 3 when a file is not written.
int RunVariants(const VariantsRequest& request, std::ostream& out, std::ostream& err);
