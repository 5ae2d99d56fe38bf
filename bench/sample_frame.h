#pragma once

#include <array>

#include "model/frame_input.h"
#include "ui/run/form_texts.h"

// A typical course-project frame (10 m + 4 m columns, 24 m span, 100/40 kN cranes), its fifteen
// values in the window's reading order Hl, Il, bl, Hu, Iu, bu, L, Ig, qr, qs, Fw, qw, Dmax,
// Dmin, T; every case of it has a solution.
inline constexpr std::array<double, 15> SampleValues = {10, 8,  1,   4,   2,  0.5, 24, 5,
                                                        10, 5, 10, 2.5, 100, 40, 10};

// The window's texts after a student typed the sample frame.
FormTexts SampleFormTexts();
// The sample frame as the run reads it from those texts.
FrameInput SampleFrame();
