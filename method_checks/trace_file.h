#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "files/saved_file.h"
#include "model/frame_input.h"
#include "solver/frame_solution.h"

// "Ход расчета <name> гр <group>.txt", the name and the group as typed.
std::string TraceFileName(std::string_view studentName, std::string_view groupName);

// Writes the trace of a computed run into `directory` the way the run writes its report:
// refused names, a temporary file renamed over the target, an older file intact on failure.
// `linkWarning` stands at its head.
SavedFile SaveTrace(const FrameInput& in, const FrameSolution& run, std::string_view linkWarning,
                    const std::filesystem::path& directory);
