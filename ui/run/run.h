#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "loads/load_state.h"
#include "model/element_table.h"
#include "model/frame_input.h"
#include "model/unit_states.h"
#include "report/report_file.h"
#include "report/report_head.h"
#include "solver/canonical_system.h"
#include "solver/equation_solver.h"
#include "solver/section_forces.h"
#include "ui/run/form_texts.h"

// What one load case of a run computed.
struct CaseResult {
  LoadCase Case;
  LoadState Load;          // the basic system under the case's loads
  CanonicalSystem Formed;  // as formed, before elimination
  bool Solved = false;
  Redundants Used;         // the redundants the section forces were computed with
  ElementDiagrams Moments; // the final bending-moment diagram of every element
  SectionForces Forces;
};

// The whole computation of a run: the frame model and the five load cases in run order.
struct RunResults {
  ElementTable Table;
  UnitStates Units;
  std::vector<CaseResult> Cases;
};

enum class RunEnd {
  StoppedOnInput,  // a placeholder, missing data or a value out of range; no file
  FileNotWritten,  // the report could not be created or written; no file, an old one intact
  ReportWritten,
};

struct RunOutcome {
  RunEnd End = RunEnd::StoppedOnInput;
  std::string FileName;  // the report's file name (UTF-8), once the inputs passed
  FrameInput Input;      // the inputs as read, once they passed
  RunResults Results;    // once the computation ran
};

// One press of Command1: reads and updates `form`, writes the report into `directory`.
RunOutcome RunCalculation(FormTexts& form, const std::filesystem::path& directory);

// The same press with the report kept in `report` and no file anywhere: End is ReportWritten
// when the report is complete, and Label25 then stays empty, since no file was made.
RunOutcome RunCalculationInMemory(FormTexts& form, ReportFile& report);

// The frame's dimensions as the report's input echo shows them.
InputEcho MakeInputEcho(const FrameInput& in);

// The computation of every load case, written into `report` from head to tail; a case without
// a solution also goes onto `surfaceLines`. The inputs must have passed the checks.
RunResults ComputeReport(const FrameInput& in, ReportFile& report,
                         std::vector<std::string>& surfaceLines);

// "Статический расчет рамы <name> гр <group>.txt", the name and the group as typed.
std::string ReportFileName(std::string_view studentName, std::string_view groupName);
