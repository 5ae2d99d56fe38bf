#pragma once

#include "combinations/combination_search.h"
#include "ui/cli/json_writer.h"
#include "ui/run/run.h"

// The left column's design combinations of a run by `rules` as one JSON value: null when the
// run computed nothing it kept; otherwise the code, k and gamma_f, and {"made": false, "reason"}
// when a case has no solution, or the forces of each load at sections 1..4, per kind of
// combination each row with its loads, their factors and its M, N and Q (null loads and
// forces where the row has no combination), and the governing rows with their kinds.
void WriteCombinationsJson(JsonWriter& w, const RunOutcome& outcome, const CombinationRules& rules);
