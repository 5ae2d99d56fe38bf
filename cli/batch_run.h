#pragma once

#include <filesystem>
#include <ostream>
#include <string>

// Runs every student row of the CSV file `csvPath` as one press of Command1, writing the
// reports into `directory`. Prints one line per row to `out` and a fault of the file as a whole
// to `err`. Returns the exit status: 0 only when every row wrote its report.
int RunBatch(const std::string& csvPath, const std::filesystem::path& directory, std::ostream& out,
             std::ostream& err);
