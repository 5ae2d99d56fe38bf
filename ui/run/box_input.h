#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "input_notes/leading_number.h"
#include "input_notes/slip_notes.h"
#include "model/frame_input.h"
#include "ui/run/form_texts.h"

// The checks of a press, each with the window's messages and box updates.

// The name and the group: a placeholder is swapped for its other form and stops the run.
bool CheckName(FormTexts& form);
bool CheckGroup(FormTexts& form);

// The fifteen number boxes in reading order; each box that reads as zero is marked, unless
// it holds a decimal comma.
FrameInput ReadInputs(FormTexts& form);

// The first number box, in the window's order, that holds a decimal comma stops the run:
// Label25 names its quantity and says that a point separates the fraction; the box keeps
// its text.
bool CheckDecimalCommas(FormTexts& form);
std::string DecimalCommaMessage(const NumberBox& box);

// The notes on the student's slips in the boxes' texts, in the window's order, then on the
// frame `in` read from them.
std::vector<std::string> NoteFormSlips(const FormTexts& form, const FrameInput& in);
