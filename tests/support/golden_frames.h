#pragma once

#include <string>
#include <vector>

#include "ui/run/form_texts.h"

// A frame whose every output is kept in golden files, tests/golden/<Folder>/.
struct GoldenFrame {
  std::string Folder;
  FormTexts Texts;  // as the student typed them into Form1
};

// The example frame and three that take other ways through the program: one where the wind
// governs, one typed in cm^4 whose rigid links warn, and one with no solution in any case.
std::vector<GoldenFrame> GoldenFrames();
