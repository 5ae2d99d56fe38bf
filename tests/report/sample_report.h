#pragma once

#include <string>
#include <vector>

#include "report/case_blocks.h"

// One whole report for a fixed frame, with chosen load lines and section forces; the case
// numbered `unsolvedCase` (0 to 4) gets the "нет решения" line, -1 means every case is solved.
ReportFile WriteSampleReport(int unsolvedCase = -1);

// The report's lines split at CR LF; the text after the last CR LF comes last (empty when the
// file ends with a line end).
std::vector<std::string> SplitLines(const std::string& bytes);
