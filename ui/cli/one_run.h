#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "combinations/combination_search.h"
#include "ui/run/form_texts.h"
#include "ui/results/output_files.h"
#include "ui/run/run.h"

// Exit statuses of karkas-cli. ExitSuccess: the report was written (every row's, in a group
// run), every report checked matched, or the help or the version was printed.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitStoppedOnInput = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitFileNotWritten = 3;

int ExitStatusFor(RunEnd end);

// What a run writes besides its report, and how it tells the outcome.
struct OneRunOptions {
  bool Json = false;  // one JSON object of the whole run instead of the window's texts
  // By row of OutputFiles: the files written beside the report (the FileText rows asked for).
  std::array<bool, OutputFiles.size()> Beside{};
  CombinationRules Rules;  // of the files that take them and of the combinations in the JSON
  // A run that wrote its report also writes its diagrams there, one SVG per load case, and
  // names each file (or the one that failed) on a line of its own.
  std::optional<std::filesystem::path> Diagrams;
};

// One press of Command1 with `form` as the window's texts; appends to `out` what the window
// would show, to `warnings` the warning of links that are not rigid, and returns the exit
// status. A file beside the report or a diagram file that cannot be written makes the status
// ExitFileNotWritten.
int RunOneStudent(FormTexts form, const std::filesystem::path& directory,
                  const OneRunOptions& options, std::string& out, std::string& warnings);
