#pragma once

#include <nlohmann/json.hpp>

#include "ui/run/run.h"

// The left column's design combinations of a run as JSON: null when the run computed nothing
// it kept; {"made": false, "reason"} when a case has no solution; otherwise the forces of each
// load at sections 1..4 and, per kind of combination, each governing combination with its
// loads, their factors and its M, N and Q.
nlohmann::ordered_json BuildCombinationsJson(const RunOutcome& outcome);
