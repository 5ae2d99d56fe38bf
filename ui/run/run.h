#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/frame_input.h"
#include "report/report_file.h"
#include "report/report_head.h"
#include "solver/frame_solution.h"
#include "ui/run/form_texts.h"

enum class RunEnd {
  StoppedOnInput,  // a placeholder, missing data or a value out of range; no file
  FileNotWritten,  // the report could not be created or written; no file, an old one intact
  ReportWritten,
};

struct RunOutcome {
  RunEnd End = RunEnd::StoppedOnInput;
  std::string FileName;    // the report's file name (UTF-8), once the inputs passed
  FrameInput Input;        // the inputs as read, once they passed
  FrameSolution Solution;  // once the computation ran
  // The notes on the student's slips, once the inputs passed: shown beside the results, they
  // change nothing of the run.
  std::vector<std::string> Notes;
};

// The calculation behind Command1, the same for every front end: reads and updates `form`
// (boxes, Label25, the surface lines), writes the report into `directory`.
RunOutcome RunCalculation(FormTexts& form, const std::filesystem::path& directory);

// The same calculation with the report kept in `report` and no file anywhere: End is ReportWritten
// when the report is complete, and Label25 then stays empty, since no file was made.
RunOutcome RunCalculationInMemory(FormTexts& form, ReportFile& report);

// The frame's dimensions as the report's input echo shows them.
InputEcho MakeInputEcho(const FrameInput& in);

// The report of a solved frame, from head to tail.
void LayOutReport(const FrameInput& in, const FrameSolution& solution, ReportFile& report);

// "Статический расчет рамы <name> гр <group>.txt", the name and the group as typed.
std::string ReportFileName(std::string_view studentName, std::string_view groupName);
