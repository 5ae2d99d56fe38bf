#pragma once

#include <string>
#include <vector>

#include "report/case_blocks.h"

// One whole report for a fixed frame, with chosen load lines and section forces; the case
// numbered `unsolvedCase` (0 to 4) gets the "нет решения" line, -1 means every case is solved.
ReportFile WriteSampleReport(int unsolvedCase = -1);
