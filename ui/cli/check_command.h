#pragma once

#include <ostream>
#include <string>
#include <vector>

// karkas-cli --check: one line per report file, that it matches the run repeated in memory,
// where it first differs, or why it is not a report of this program. Writes nothing. Returns 0
// when every file matches, 1 when one differs or is not a report, 3 when one cannot be read.
int CheckHandedInReports(const std::vector<std::string>& files, std::ostream& out);
