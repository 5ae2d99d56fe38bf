#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "combinations/combination_search.h"
#include "ui/run/form_texts.h"
#include "ui/run/run.h"

// The whole run as one JSON object: caption, replaced boxes, surface lines, the notes on the
// student's slips, file name and, per
// load case, the canonical system as formed, the redundants used, M, N, Q at sections 1..8 and
// the checks of the force method; then the left column's design combinations by `rules` (see
// BuildCombinationsJson).
nlohmann::ordered_json BuildRunJson(const FormTexts& before, const FormTexts& after,
                                    const RunOutcome& outcome, const CombinationRules& rules);

// Valid JSON whatever the texts hold: bytes that are not UTF-8 become U+FFFD, and a number
// that is not finite becomes null.
std::string DumpRunJson(const nlohmann::ordered_json& run);
