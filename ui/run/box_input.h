#pragma once

#include <string>
#include <string_view>

#include "model/frame_input.h"
#include "ui/run/form_texts.h"

// The checks of a press, each with the window's messages and box updates.

// The name and the group: a placeholder is swapped for its other form and stops the run.
bool CheckName(FormTexts& form);
bool CheckGroup(FormTexts& form);

// The decimal number a text begins with ("." as the point, optional sign and exponent);
// 0 when the text does not begin with one or the number is beyond the range of doubles.
double ReadLeadingNumber(std::string_view text);

// Whether the number a text begins with goes on with a comma and a digit ("12,5", "0,5 м"):
// a decimal comma where the point belongs. So does a text that begins with one (",5").
bool HasDecimalComma(std::string_view text);

// The fifteen number boxes in reading order; each box that reads as zero is marked, unless
// it holds a decimal comma.
FrameInput ReadInputs(FormTexts& form);

// The first number box, in the window's order, that holds a decimal comma stops the run:
// Label25 names its quantity and says that a point separates the fraction; the box keeps
// its text.
bool CheckDecimalCommas(FormTexts& form);
std::string DecimalCommaMessage(const NumberBox& box);
