#pragma once

#include <optional>
#include <string>

#include "ui/run/form_texts.h"
#include "ui/run/run.h"

// One press of the page's button: the run itself, into a folder of the module's memory file
// system, and the files the page offers from it.
struct WebFile {
  std::string Name;   // the file name the download takes (UTF-8)
  std::string Bytes;  // as karkas-cli writes the file
};

struct WebPress {
  RunOutcome Outcome;
  WebFile Report;
  // Made when the page first shows or offers them: a press itself is the run and its report.
  std::optional<WebFile> Combinations, Trace;
};

// Runs the press on `form` (which it updates, as the window's press does); the report is
// there when Outcome.End is ReportWritten.
WebPress PressCommand1(FormTexts& form);

// 0 the report, 1 the combinations, 2 the trace of a press that wrote its report.
const WebFile& FileOf(WebPress& press, int file);

// The press as the page's script reads it: the window's texts after the press and, for a
// written report, the names of its files and of the five load cases' diagrams.
std::string PressJson(const FormTexts& form, const WebPress& press);
