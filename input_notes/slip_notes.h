#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/frame_input.h"

// Notes on the student's likely slips: a text the reading left partly unread, and proportions
// a frame of the course does not have. A note never stops a run and changes nothing of it; it
// is shown beside the results, one line each.

// One number box as typed: the symbol of its value, the unit its label names ("" for the
// moments of inertia, which take any one unit) and its text.
struct TypedNumber {
  std::string_view Symbol;
  std::string_view Unit;
  std::string_view Text;
};

// «В поле L прочитано 1, остальное («O») отброшено» when a text goes on after its number with
// something other than blanks or its unit. None for a text read as zero or holding a decimal
// comma: the run stops on those with a message of its own.
std::vector<std::string> NoteUnreadTexts(std::span<const TypedNumber> typed);

// One line for each proportion of `in` that a frame of the course does not have, with the two
// values it compares.
std::vector<std::string> NoteProportions(const FrameInput& in);

// The texts' notes in the order given, then the proportions' notes.
std::vector<std::string> NoteSlips(std::span<const TypedNumber> typed, const FrameInput& in);
