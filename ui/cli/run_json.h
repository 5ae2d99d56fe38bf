#pragma once

#include <optional>

#include "combinations/combination_search.h"
#include "rigid_links/link_stiffness.h"
#include "ui/cli/json_writer.h"
#include "ui/run/form_texts.h"
#include "ui/run/run.h"

// The members of a run's JSON object, written into the object open in `w`: caption, replaced
// boxes, surface lines, the notes on the student's slips, file name, whether the report was
// `written` and, per load case, the canonical system as formed, the redundants used, M, N, Q at
// sections 1..8 and the checks of the force method; then the left column's design combinations
// by `rules` (see WriteCombinationsJson) and the check of the rigid links, `links` (null where
// the run computed nothing). Valid JSON whatever the texts hold: bytes that are not UTF-8
// become U+FFFD, and a number that is not finite becomes null.
void WriteRunMembers(JsonWriter& w, const FormTexts& before, const FormTexts& after,
                     const RunOutcome& outcome, bool written,
                     const std::optional<LinkStiffness>& links, const CombinationRules& rules);

// The check of the rigid links of a run that computed its cases; none otherwise.
std::optional<LinkStiffness> CheckRunLinks(const RunOutcome& outcome);
