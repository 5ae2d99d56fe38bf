#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "loads/load_state.h"
#include "model/frame_input.h"
#include "report/report_file.h"
#include "report/report_layout.h"
#include "solver/canonical_system.h"
#include "solver/section_forces.h"
#include "ui/form_texts.h"

// What one load case of a run computed.
struct CaseResult {
  LoadCase Case;
  CanonicalSystem Formed;  // as formed, before elimination
  bool Solved = false;
  Redundants Used;         // the redundants the section forces were computed with
  SectionForces Forces;
};

enum class RunEnd {
  StoppedOnInput,  // a placeholder, missing data or a value out of range; no file
  FileNotWritten,  // the report could not be created or written; no file, an old one intact
  ReportWritten,
};

struct RunOutcome {
  RunEnd End = RunEnd::StoppedOnInput;
  std::string FileName;           // the report's file name (UTF-8), once the inputs passed
  std::vector<CaseResult> Cases;  // in run order, once the computation ran
};

// One press of Command1: reads and updates `form`, writes the report into `directory`.
RunOutcome RunCalculation(FormTexts& form, const std::filesystem::path& directory);

// The frame's dimensions as the report's input echo shows them.
InputEcho MakeInputEcho(const FrameInput& in);

// The computation of every load case, written into `report` from head to tail; a case without
// a solution also goes onto `surfaceLines`. The inputs must have passed the checks.
std::vector<CaseResult> ComputeReport(const FrameInput& in, ReportFile& report,
                                      std::vector<std::string>& surfaceLines);

// Pieces of the run, each with the window's messages and box updates.
bool CheckName(FormTexts& form);
bool CheckGroup(FormTexts& form);
double ReadLeadingNumber(std::string_view text);
FrameInput ReadInputs(FormTexts& form);
std::string ReportFileName(const FrameInput& in);
