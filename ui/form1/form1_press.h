#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/run/form_texts.h"
#include "ui/run/run.h"

// A window's press of Command1 (the Qt and Win32 windows, the page): the texts typed into the
// boxes go into the window's record, RunCalculation reads and updates the record in the
// working directory, and the window shows what the press changed. No Qt.
struct Form1Press {
  // The boxes whose text the run changed: a view sets only these, so the others keep their
  // cursor and undo history.
  std::vector<int> RewrittenBoxes;
  bool SurfaceChanged = false;  // lines were drawn on the window's surface: repaint it
  RunOutcome Outcome;
  std::filesystem::path Directory;  // the working directory the report went into
};

// `typed[i]` is the text box i (1 to 17) shows, in UTF-8. Afterwards `texts` holds the boxes'
// texts, Label25 and the surface lines the view shows.
Form1Press RunForm1Press(FormTexts& texts, const std::array<std::string, 18>& typed);
