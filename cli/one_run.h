#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "ui/run/form_texts.h"
#include "ui/run/run.h"

// Exit statuses of karkas-cli.
inline constexpr int ExitReportWritten = 0;
inline constexpr int ExitStoppedOnInput = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitFileNotWritten = 3;

int ExitStatusFor(RunEnd end);

// One press of Command1 with `form` as the window's texts; prints what the window would show
// (or, with `json`, one JSON object of the whole run) and returns the exit status. With
// `diagrams`, a run that wrote its report also writes its diagrams there, one SVG per load
// case, and names each file (or the one that failed) on a line of its own.
// With `combinations`, it also writes the file of design combinations beside the report.
// A diagram or combinations file that cannot be written makes the status ExitFileNotWritten.
int RunOneStudent(FormTexts form, const std::filesystem::path& directory, bool json,
                  std::ostream& out,
                  const std::optional<std::filesystem::path>& diagrams = std::nullopt,
                  bool combinations = false);
