#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "group_file/summary_sheet.h"
#include "ui/run/run.h"

// How one row of a group file ended.
enum class RowEnd { Written, StoppedOnInput, NotWritten, Clash, Unreadable };

// The summary sheet's header row.
SheetRow SummaryHeader();
// One student's row: the line, the name and the group as in the file, how the row ended, the
// message that stopped it followed by the boxes found empty, the report's file name where one
// was written (a clash writes nothing), the notes on the student's slips, and for a written
// report the redundants and M at sections 1 to 8 of every load case.
SheetRow SummaryRow(unsigned line, const std::string& name, const std::string& group, RowEnd end,
                    const std::string& message, const std::vector<std::string_view>& emptyBoxes,
                    const RunOutcome& outcome);
