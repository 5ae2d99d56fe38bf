#pragma once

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

// The fifteen number boxes in reading order; each box that reads as zero is marked.
FrameInput ReadInputs(FormTexts& form);
