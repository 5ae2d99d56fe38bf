#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/frame_input.h"
#include "ui/run/run.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"

// Every entry under `dir` by relative path: a file's bytes, or "<dir>" for a directory.
std::map<std::string, std::string> SnapshotDirectory(const std::filesystem::path& dir);

// A frame that solves in every case, typed into the boxes, with name and group of a student.
FormTexts ValidForm();
// The same frame as ValidForm holds, as numbers.
FrameInput ValidInput();

// The report that the report module makes from `in` and the computed cases.
std::string AssembleReport(const FrameInput& in, const std::vector<CaseResult>& cases);
