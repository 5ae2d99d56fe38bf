/*
 * Turns one list of box texts into command-line options for the built program or into a filled
 * form for a run inside the test process, so both routes can take the same input.
 */
#include "tests/cli/cli_process.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "ui/cli/box_fields.h"
#include "ui/run/run.h"
#include "files/utf8_path.h"

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final newline adds no empty line: "a\nb\n" gives two.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> OptionsFor(const Boxes& boxes) {
  std::vector<std::string> options;
  for (const auto& [key, text] : boxes) {
    options.push_back("--" + key);
    options.push_back(text);
  }
  return options;
}

// Throws on an unknown key, so a misspelt one stops the test instead of leaving its box unfilled.
static int BoxIndex(const std::string& key) {
  for (const BoxField& f : BoxFields)
    if (f.Key == key) return f.Box;
  throw std::invalid_argument("no box " + key);
}

FormTexts FormFor(const Boxes& boxes) {
  FormTexts form = InitialFormTexts();
  for (const auto& [key, text] : boxes) form.Text[BoxIndex(key)] = text;
  return form;
}

std::string ReportOfRun(const Boxes& boxes) {
  ScratchDirectory dir;
  FormTexts form = FormFor(boxes);
  const RunOutcome outcome = RunCalculation(form, dir.Path);
  EXPECT_EQ(outcome.End, RunEnd::ReportWritten) << form.Label25;
  return ReadBytes(dir.Path / PathFromUtf8(outcome.FileName));
}
