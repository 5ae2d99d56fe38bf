#pragma once

#include <sys/types.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/run/form_texts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"

struct CliResult {
  int Status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string Out;
  std::string Err;
  long PeakKib = 0;  // the process's own peak resident size (POSIX; 0 where not measured)
};

// Where the run's standard error goes: a file of its own (CliResult::Err), or together with
// standard output into CliResult::Out, as `karkas-cli ... >log 2>&1` keeps them.
enum class CliStreams { Apart, Together };

// Runs the built karkas-cli as its own process in `workDir`, with `environment` entries
// ("NAME=value") added to this process's environment.
CliResult RunCli(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                 const std::vector<std::string>& environment = {},
                 CliStreams streams = CliStreams::Apart);

// Starts the built karkas-cli in `workDir` without waiting for it, its output going to the
// files `outPath` and `errPath` (one file, written in turn, when they are the same path).
// Returns its pid.
pid_t StartCli(const std::vector<std::string>& args, const std::filesystem::path& workDir,
               const std::vector<std::string>& environment,
               const std::string& outPath = "/dev/null", const std::string& errPath = "/dev/null");

std::vector<std::string> SplitLines(const std::string& text);

// Box texts keyed by option name: "name", "group" or a symbol.
using Boxes = std::vector<std::pair<std::string, std::string>>;
std::vector<std::string> OptionsFor(const Boxes& boxes);
// A fresh window's texts with `boxes` typed in, as the window would hand them to the run.
FormTexts FormFor(const Boxes& boxes);
// The report that the run in this process writes for `boxes`, which must pass every check.
std::string ReportOfRun(const Boxes& boxes);
