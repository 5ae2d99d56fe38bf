#pragma once

#include <ostream>
#include <string>
#include <vector>

// karkas-cli --check REPORT... --against GROUPFILE: each report checked as --check checks it
// and judged against its student's row of the variants file; then the students of the file
// who handed in nothing, and a closing count. With `summaryFile` the verdicts also go into a
// spreadsheet's CSV. Returns 0 only when every report is genuine and its student's own, 1 when
// one is not, 2 when the variants file cannot be used, 3 when a report is not read or the
// summary not written.
int RunCheckAgainst(const std::vector<std::string>& reports, const std::string& groupFile,
                    const std::string& summaryFile, std::ostream& out, std::ostream& err);
