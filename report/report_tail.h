#pragma once

#include "report/report_file.h"

// Load scheme and sign conventions: the last 28 lines.
void WriteReportTail(ReportFile& f);
