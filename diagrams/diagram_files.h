#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/diagram_panel.h"
#include "files/pending_file.h"
#include "model/frame_input.h"
#include "solver/frame_solution.h"

// What the drawings of case `index` (0-based, run order) of a solved frame are made from.
CaseSource SourceOf(const FrameInput& in, const FrameSolution& solution, std::size_t index);

// "Эпюры <n> <case> <name> гр <group>.<extension>", built like the report's name: the case's
// number in run order keeps the five files in order.
std::string DiagramFileName(LoadCase c, std::string_view studentName, std::string_view groupName,
                            std::string_view extension);

struct DiagramFiles {
  std::vector<std::string> Written;  // file names, in run order
  std::string Failure;               // the message of the file that failed, or empty
};

// One SVG per load case of a solved frame, each written whole or not at all, under the
// report's name checks, with `linkWarning` under each title. Stops at the first file that
// fails.
DiagramFiles WriteDiagramFiles(const FrameInput& in, const FrameSolution& solution,
                               std::string_view linkWarning,
                               const std::filesystem::path& directory);

// The message of a diagram file that could not be written, and how it names their folder.
inline constexpr std::string_view DiagramFileKind = "Файл эпюр";
inline constexpr FolderWords DiagramFolder = {"папка эпюр", "в папку эпюр"};
