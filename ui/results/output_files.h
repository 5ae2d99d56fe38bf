#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "combinations/combination_search.h"
#include "files/saved_file.h"
#include "model/frame_input.h"
#include "solver/frame_solution.h"
#include "ui/run/run.h"

// Every file a press makes, one row each in the order of the results window's pages: its page,
// its file name and its writer. The windows build their pages from this table, the page its
// downloads and karkas-cli the files it writes beside the report: a new output file is one row
// here and its writer (and, on the command line, the flag that asks for it).

// The results window's input: a press that wrote its report.
struct ResultsInput {
  RunOutcome Outcome;               // End is ReportWritten: inputs as read, the whole solution
  std::filesystem::path Directory;  // where the report was written
};

// The report file of the press: its directory joined with its file name.
std::filesystem::path ReportPath(const ResultsInput& press);

// How a file's page shows it.
enum class OutputPage {
  Report,      // the report the run wrote, read back from its file
  CaseSheets,  // a sheet of diagrams per load case, each saved where the student chooses
  FileText,    // the text of a file written beside the report when asked for
};

struct OutputFile {
  // Names the page's controls (<Name>Path, Save<Name>, <Name>Status, <Name>Text) and, in lower
  // case, the page's description of it and karkas-cli's JSON of its writing.
  std::string_view Name;
  std::string_view Page;         // the tab's title
  std::string_view PathCaption;  // before the file's path on its page; none for the sheets
  OutputPage Shows;
  // "<words> <name> гр <group>.txt"; none for the sheets, which are named per case.
  std::string (*FileName)(std::string_view studentName, std::string_view groupName) = nullptr;
  // A FileText row's text as a reader of its file sees it (UTF-8, one "\n" a line), and its
  // writer into a directory, whole or not at all. `linkWarning` is the run's warning that the
  // step links are not rigid (CheckLinkStiffness), computed once for all of its files.
  std::string (*Text)(const FrameInput& in, const FrameSolution& solution,
                      const CombinationRules& rules, std::string_view linkWarning) = nullptr;
  SavedFile (*Write)(const FrameInput& in, const FrameSolution& solution,
                     const CombinationRules& rules, std::string_view linkWarning,
                     const std::filesystem::path& directory) = nullptr;
  bool TakesRules = false;  // its text follows the combination rules chosen on its page
  // karkas-cli's JSON of its writing names the file, beside "written" and "caption".
  bool JsonNamesFile = false;
};

// The rows, by their place in OutputFiles.
inline constexpr std::size_t ReportOutput = 0, DiagramsOutput = 1, CombinationsOutput = 2,
                             TraceOutput = 3;
extern const std::array<OutputFile, 4> OutputFiles;

// The row's Name in lower case: "combinations".
std::string OutputKey(const OutputFile& file);
