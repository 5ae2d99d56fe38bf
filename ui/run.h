#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "loads/load_state.h"
#include "model/frame_input.h"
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

// Pieces of the run, each with the window's messages and box updates.
bool CheckName(FormTexts& form);
bool CheckGroup(FormTexts& form);
double ReadLeadingNumber(std::string_view text);
FrameInput ReadInputs(FormTexts& form);
std::string ReportFileName(const FrameInput& in);

// The field of FrameInput that each of NumberBoxes fills, in the same order.
inline constexpr std::array<double FrameInput::*, 15> NumberFields = {
    &FrameInput::Hl, &FrameInput::Il, &FrameInput::bl, &FrameInput::Hu, &FrameInput::Iu,
    &FrameInput::bu, &FrameInput::L,  &FrameInput::Ig, &FrameInput::qr, &FrameInput::qs,
    &FrameInput::Fw, &FrameInput::qw, &FrameInput::Dmax, &FrameInput::Dmin, &FrameInput::T,
};

// Why a report file could not be written.
enum class FileFailure {
  None,
  ForbiddenCharacter,  // "/", "\\" or NUL in the file name: it would leave the directory
  DirectoryMissing,
  DirectoryNotWritable,
  NameTooLong,
  DiskFull,
  Other,
};

// A report on its way to disk. It is written under a temporary name in the target's directory
// and renamed over the target only when complete, so an older report survives every failure.
struct PendingReport {
  std::filesystem::path Target;
  std::filesystem::path Temporary;
  int Descriptor = -1;
  FileFailure Failure = FileFailure::None;
  int Error = 0;  // errno of the call that failed
};

// Creates the temporary file for `fileName` in `directory` itself.
bool OpenPendingReport(const std::filesystem::path& directory, std::string_view fileName,
                       PendingReport& report);
// Writes `bytes`, flushes and closes the temporary file, then renames it over the target.
// On failure the temporary file is removed and the target is untouched.
bool CommitPendingReport(PendingReport& report, std::string_view bytes);
// Closes and removes the temporary file of a report that will not be completed.
void DiscardPendingReport(PendingReport& report);
// The Label25 text for a failed report.
std::string FileFailureMessage(const PendingReport& report);
