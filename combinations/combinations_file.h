#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "combinations/combination_table.h"
#include "files/saved_file.h"
#include "combinations/combinations_sheet.h"
#include "report/report_file.h"
#include "model/frame_input.h"
#include "solver/frame_solution.h"

// "Расчетные сочетания <name> гр <group>.txt", the name and the group as typed.
std::string CombinationsFileName(std::string_view studentName, std::string_view groupName);

// The table's values and texts as the file lays them out.
CombinationsSheet MakeCombinationsSheet(const CombinationTable& table);

// The whole file of a solved frame by `rules`: the table, or the line that says why there is
// none. `linkWarning`, the warning that the step links are not rigid, stands under the head.
ReportFile LayOutCombinations(const FrameInput& in, const FrameSolution& solution,
                              const CombinationRules& rules, std::string_view linkWarning);

// The file as a reader sees it: UTF-8, one "\n" per line.
std::string CombinationsText(const FrameInput& in, const FrameSolution& solution,
                             const CombinationRules& rules, std::string_view linkWarning);

// Writes the file into `directory` as the report is written: under a temporary name first,
// then renamed over the target, with the report's checks on the name.
SavedFile SaveCombinationsFile(const FrameInput& in, const FrameSolution& solution,
                               const CombinationRules& rules, std::string_view linkWarning,
                               const std::filesystem::path& directory);
