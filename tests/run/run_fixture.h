#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/frame_input.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "ui/run/run.h"

// Every entry under `dir` by relative path: a file's bytes, or "<dir>" for a directory.
std::map<std::string, std::string> SnapshotDirectory(const std::filesystem::path& dir);

// The report that the report module makes from `in` and the computed cases.
std::string AssembleReport(const FrameInput& in, const std::vector<CaseSolution>& cases);
