#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/run/form_texts.h"
#include "ui/run/run.h"

// One press of the page's button: the run itself, into a folder of the module's memory file
// system, and what the page shows of it.
struct WebFile {
  std::string Name;   // the file name the download takes (UTF-8)
  std::string Bytes;  // as karkas-cli writes the file
};

struct WebPress {
  RunOutcome Outcome;
  WebFile Report, Combinations, Trace;  // a written report and the files made from its run
};

// Runs the press on `form` (which it updates, as the window's press does); the results are
// complete when Outcome.End is ReportWritten.
WebPress PressCommand1(FormTexts& form);

// The press as the page's script reads it: the window's texts after the press and, for a
// written report, the texts of its three files and the names of the five diagram files.
std::string PressJson(const FormTexts& form, const WebPress& press);
