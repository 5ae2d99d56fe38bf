#include "ui/web/press_results.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "diagrams/case_sheet.h"
#include "files/pending_file.h"
#include "rigid_links/link_stiffness.h"
#include "ui/web/json_text.h"

static const std::filesystem::path PressFolder = "/press";

void EnterPressFolder() {
  std::error_code ignored;
  std::filesystem::create_directories(PressFolder, ignored);
  // RunForm1Press writes into the working directory, as the windows do.
  chdir(PressFolder.c_str());
}

// C stdio rather than a stream: the module does without the C++ streams' code.
static std::string ReadBytes(const std::filesystem::path& path) {
  std::string bytes;
  if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, n);
    std::fclose(in);
  }
  return bytes;
}

void RunPagePress(FormTexts& form, const std::array<std::string, 18>& typed, WebPress& press) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(PressFolder, ignored))
    std::filesystem::remove_all(entry.path(), ignored);
  press.Press = RunForm1Press(form, typed);
  if (press.Press.Outcome.End != RunEnd::ReportWritten) return;
  press.Results = {press.Press.Outcome, press.Press.Directory};
  press.ReportBytes = ReadBytes(ReportPath(press.Results));
}

const ResultsContent& ContentOf(WebPress& press) {
  if (!press.Content) press.Content = DescribeResults(press.Results);
  return *press.Content;
}

// The file the results window's «Сохранить в файл» writes beside the report, as it wrote it.
template <typename Save>
static const std::string& SavedBytes(WebPress& press, std::optional<std::string>& bytes,
                                     Save save) {
  if (!bytes) {
    const SavedFile saved = save(press.Results);
    bytes = saved.Written ? ReadBytes(FilePathIn(press.Results.Directory, saved.FileName))
                          : std::string();
  }
  return *bytes;
}

const std::string& FileBytesOf(WebPress& press, int file) {
  // The combinations by the default rules, as karkas-cli's without --code.
  if (file == 1)
    return SavedBytes(press, press.CombinationsBytes, [](const ResultsInput& results) {
      return SaveCombinationsOf(results, CombinationRules{});
    });
  if (file == 2) return SavedBytes(press, press.TraceBytes, SaveTraceOf);
  return press.ReportBytes;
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
  std::string rewritten;
  for (int box : press.Press.RewrittenBoxes)
    rewritten += (rewritten.empty() ? "[" : ",[") + std::to_string(box) + "," +
                 JsonString(form.Text[box]) + "]";
  const bool written = press.Press.Outcome.End == RunEnd::ReportWritten;
  // The line the results window shows above its pages where the rigid links are not rigid.
  const std::string linkWarning =
      written ? CheckLinkStiffness(press.Results.Outcome.Input, press.Results.Outcome.Solution).Warning
              : std::string();
  return "{\"end\":" + JsonString(EndName(press.Press.Outcome.End)) +
         ",\"label25\":" + JsonString(form.Label25) + ",\"rewritten\":[" + rewritten + "]" +
         ",\"surface\":" + (press.Press.SurfaceChanged ? JsonStrings(form.SurfaceLines) : "null") +
         ",\"report\":" + JsonString(written ? press.Press.Outcome.FileName : "") +
         ",\"linkWarning\":" + JsonString(linkWarning) + "}";
}

static std::string FileJson(const FileContent& file) {
  return "{\"name\":" + JsonString(file.FileName) + ",\"text\":" + JsonString(file.Text) + "}";
}

std::string ResultsJson(WebPress& press) {
  const ResultsContent& content = ContentOf(press);
  std::string cases;
  for (const CaseContent& c : content.Cases)
    cases += std::string(cases.empty() ? "" : ",") + "{\"title\":" + JsonString(c.Title) +
             ",\"name\":" + JsonString(c.SheetFileName) + "}";
  std::vector<std::string> kinds;
  for (DiagramKind k : DiagramKinds) kinds.push_back(PanelCaption(k));
  return "{\"combinations\":" + FileJson(content.Combinations) + ",\"trace\":" +
         FileJson(content.Trace) + ",\"cases\":[" + cases + "],\"kinds\":" + JsonStrings(kinds) +
         "}";
}
