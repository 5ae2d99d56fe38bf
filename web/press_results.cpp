#include "web/press_results.h"

#include <cstdio>
#include <system_error>

#include "checks/trace_content.h"
#include "checks/trace_file.h"
#include "combinations/combinations_file.h"
#include "diagrams/case_sheet.h"
#include "diagrams/diagram_files.h"
#include "ui/run/utf8_path.h"
#include "web/json_text.h"

// The report is written by the run's own file work into the memory file system, then read
// back and removed: each press starts from an empty folder, as a fresh one on a student's disk.
static const std::filesystem::path PressFolder = "/press";

// C stdio rather than a stream: the module does without the C++ streams' code.
static std::string TakeFile(const std::filesystem::path& path) {
  std::string bytes;
  if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, n);
    std::fclose(in);
  }
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return bytes;
}

WebPress PressCommand1(FormTexts& form) {
  std::error_code ignored;
  std::filesystem::create_directories(PressFolder, ignored);
  WebPress press{RunCalculation(form, PressFolder), {}, {}, {}};
  if (press.Outcome.End == RunEnd::ReportWritten)
    press.Report = {press.Outcome.FileName,
                    TakeFile(PressFolder / PathFromUtf8(press.Outcome.FileName))};
  return press;
}

const WebFile& FileOf(WebPress& press, int file) {
  const RunOutcome& o = press.Outcome;
  const FrameInput& in = o.Input;
  if (file == 1 && !press.Combinations)
    press.Combinations = {CombinationsFileName(in.StudentName, in.GroupName),
                          LayOutCombinations(o).Bytes};
  if (file == 2 && !press.Trace)
    press.Trace = {TraceFileName(in.StudentName, in.GroupName), RenderTrace(in, o.Results)};
  return file == 1 ? *press.Combinations : file == 2 ? *press.Trace : press.Report;
}

static std::string EndName(RunEnd end) {
  switch (end) {
    case RunEnd::ReportWritten: return "written";
    case RunEnd::FileNotWritten: return "notWritten";
    case RunEnd::StoppedOnInput: break;
  }
  return "stopped";
}

std::string PressJson(const FormTexts& form, const WebPress& press) {
  std::string out = "{\"end\":" + JsonString(EndName(press.Outcome.End)) +
                    ",\"label25\":" + JsonString(form.Label25) +
                    ",\"texts\":" + JsonStrings({form.Text.begin() + 1, form.Text.end()}) +
                    ",\"surface\":" + JsonStrings(form.SurfaceLines);
  if (press.Outcome.End != RunEnd::ReportWritten) return out + "}";
  const FrameInput& in = press.Outcome.Input;
  std::string diagrams;
  for (const CaseResult& r : press.Outcome.Results.Cases)
    diagrams += std::string(diagrams.empty() ? "" : ",") + "{\"title\":" +
                JsonString(NamesOf(r.Case).Title) + ",\"name\":" +
                JsonString(DiagramFileName(r.Case, in.StudentName, in.GroupName, "svg")) + "}";
  std::vector<std::string> kinds;
  for (DiagramKind k : DiagramKinds) kinds.push_back(PanelCaption(k));
  // The files' texts go as their bytes (karkas_file_data): the browser decodes Windows-1251
  // itself, far faster than the module would.
  return out + ",\"files\":" +
         JsonStrings({press.Report.Name, CombinationsFileName(in.StudentName, in.GroupName),
                      TraceFileName(in.StudentName, in.GroupName)}) +
         ",\"diagrams\":[" + diagrams + "],\"kinds\":" + JsonStrings(kinds) + "}";
}
