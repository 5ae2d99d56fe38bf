#include "web/press_results.h"

#include <cstdio>
#include <system_error>

#include "checks/trace_content.h"
#include "checks/trace_file.h"
#include "combinations/combinations_file.h"
#include "diagrams/case_sheet.h"
#include "diagrams/diagram_files.h"
#include "ui/run/report_text.h"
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
  if (press.Outcome.End != RunEnd::ReportWritten) return press;
  const RunOutcome& o = press.Outcome;
  press.Report = {o.FileName, TakeFile(PressFolder / PathFromUtf8(o.FileName))};
  press.Combinations = {CombinationsFileName(o.Input.StudentName, o.Input.GroupName),
                        LayOutCombinations(o).Bytes};
  press.Trace = {TraceFileName(o.Input.StudentName, o.Input.GroupName),
                 RenderTrace(o.Input, o.Results)};
  return press;
}

static std::string EndName(RunEnd end) {
  switch (end) {
    case RunEnd::ReportWritten: return "written";
    case RunEnd::FileNotWritten: return "notWritten";
    case RunEnd::StoppedOnInput: break;
  }
  return "stopped";
}

static std::string FileJson(const WebFile& file) {
  return "{\"name\":" + JsonString(file.Name) +
         ",\"text\":" + JsonString(ReportBytesAsText(file.Bytes)) + "}";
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
  return out + ",\"report\":" + FileJson(press.Report) +
         ",\"combinations\":" + FileJson(press.Combinations) + ",\"trace\":" +
         FileJson(press.Trace) + ",\"diagrams\":[" + diagrams + "],\"kinds\":" + JsonStrings(kinds) +
         "}";
}
