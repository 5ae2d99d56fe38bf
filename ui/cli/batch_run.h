#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "combinations/combination_search.h"

struct BatchRequest {
  std::string GroupFile;            // the CSV file of the group
  std::filesystem::path Directory;  // where the reports go
  std::string SummaryFile;          // the group's summary sheet; empty for none
  bool Json = false;                // one JSON object per row instead of the text lines
  CombinationRules Rules;           // of the combinations in the JSON
};

// Runs every student row of the group file as one press of Command1. Prints one line per row
// and a closing count to `out`, and what concerns the file as a whole to `err`. Returns the
// exit status: 0 only when every row wrote its report (and the summary, if asked for, is
// written).
int RunBatch(const BatchRequest& request, std::ostream& out, std::ostream& err);
