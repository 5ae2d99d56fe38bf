#pragma once

#include <array>

#include "model/frame_input.h"
#include "ui/run/form_texts.h"

// The example frame of the tests and the benchmarks: 10 m + 4 m columns, a 24 m span,
// e = 0.25 and ek = 0.4, 100/40 kN cranes; every load case of it has a solution. Its fifteen
// values in the order of NumberBoxes: Hl, Il, bl, Hu, Iu, bu, L, Ig, qr, qs, Fw, qw, Dmax,
// Dmin, T.
inline constexpr std::array<double, 15> ExampleValues = {10, 8, 1,  4,   2,   0.5, 24, 5,
                                                         10, 7, 10, 2.5, 100, 40,  10};

// The window's texts after the student Петров ПП of group 3ПГ311 typed the example frame.
FormTexts ExampleFrameTexts();
// The example frame with that student's name and group, as the run reads it.
FrameInput ExampleFrame();
