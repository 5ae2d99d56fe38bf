/*
 * Runs a press in a folder of its own and turns its outcome, files and results into bytes and JSON
 * for the page. EnterPressFolder has to come before the first press, since the press writes into
 * the working directory. A written report replaces the whole PageFiles; the files beside it are
 * made on first request and kept there until a new report or a choice of rules drops them. The
 * JSON functions read the same Form1State that the press and the choice of rules change.
 */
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
  // A file that cannot be opened gives the same empty string as an empty one.
  std::string bytes;
  if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    // fread returns 0 at the end or on an error; appending by count keeps NUL bytes in the data.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
      bytes.append(buffer, n);
    std::fclose(in);
  }
  return bytes;
}

Form1Press RunPagePress(Form1State& form, const std::array<std::string, 18>& typed,
                        PageFiles& files) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(PressFolder, ignored))
    std::filesystem::remove_all(entry.path(), ignored);
  const Form1Press press = RunForm1Press(form, typed);
  // Assigning the whole struct also drops the Beside files of the previous press. A press that
  // wrote no report leaves `files` alone, so the earlier report can still be offered although its
  // copy in the folder is gone.
  if (press.End == RunEnd::ReportWritten)
    files = {.ReportBytes = ReadBytes(ReportPath(form.Shown->Input)), .Beside = {}};
  return press;
}

std::optional<std::size_t> DownloadedRow(int file) {
  // The && lets `file` count down only on rows that are not case sheets. With file 1, the first
  // such row takes it to 0 and the second is returned; a negative or too large number gives
  // nullopt.
  for (std::size_t row = 0; row < OutputFiles.size(); ++row)
    if (OutputFiles[row].Shows != OutputPage::CaseSheets && file-- == 0) return row;
  return std::nullopt;
}

// The file the results window's «Сохранить в файл» writes beside the report, as it wrote it:
// by the rules chosen on «Сочетания», at first karkas-cli's without --code.
const std::string& FileBytesOf(Form1State& form, PageFiles& files, std::size_t row) {
  if (OutputFiles[row].Shows == OutputPage::Report) return files.ReportBytes;
  // A reference into the cache, so the result is stored for later calls, and the string returned
  // lasts until that entry is reset or replaced. The caller makes sure that a press is shown.
  std::optional<std::string>& bytes = files.Beside[row];
  if (!bytes) {
    // A save that fails is stored as an empty string, which counts as made: it is not tried again
    // until the entry is dropped.
    const SavedFile saved = SaveOutputOf(form, row);
    bytes = saved.Written ? ReadBytes(FilePathIn(form.Shown->Input.Directory, saved.FileName))
                          : std::string();
  }
  return *bytes;
}

static std::string EndName(RunEnd end) {
  switch (end) {
    case RunEnd::ReportWritten:
      return "written";
    case RunEnd::FileNotWritten:
      return "notWritten";
    case RunEnd::StoppedOnInput:
      break;
  }
  return "stopped";
}

std::string PressJson(const Form1State& form, const Form1Press& press) {
  const FormTexts& texts = form.Texts;
  // Pairs of box number and new text, such as [3,"0.5"],[12,"7"], with the outer brackets added
  // below.
  std::string rewritten;
  for (int box : press.RewrittenBoxes)
    rewritten += (rewritten.empty() ? "[" : ",[") + std::to_string(box) + "," +
                 JsonString(texts.Text[box]) + "]";
  // form.Shown may still hold an earlier press after one that stopped, so the report's fields are
  // filled only if this press wrote its own.
  const bool written = press.End == RunEnd::ReportWritten;
  const RunOutcome* shown = written ? &form.Shown->Input.Outcome : nullptr;
  // The line the results window shows above its pages where the rigid links are not rigid.
  const std::string linkWarning =
      shown ? CheckLinkStiffness(shown->Input, shown->Solution).Warning : std::string();
  return "{\"end\":" + JsonString(EndName(press.End)) +
         ",\"label25\":" + JsonString(texts.Label25) + ",\"rewritten\":[" + rewritten + "]" +
         ",\"surface\":" + (press.SurfaceChanged ? JsonStrings(texts.SurfaceLines) : "null") +
         ",\"report\":" + JsonString(shown ? shown->FileName : "") +
         ",\"linkWarning\":" + JsonString(linkWarning) +
         ",\"notes\":" + JsonStrings(shown ? shown->Notes : std::vector<std::string>()) +
         ",\"oldResults\":" + JsonString(OldResultsLine(form)) + "}";
}

// The codes in the order of the list on «Сочетания», as the windows' list has them.
static constexpr std::array<LoadCode, 2> PageCodes = {LoadCode::Snip1985, LoadCode::Sp2016};

static std::string FileJson(const FileContent& file) {
  return "{\"name\":" + JsonString(file.FileName) + ",\"text\":" + JsonString(file.Text) + "}";
}

std::string ResultsJson(Form1State& form) {
  const ResultsContent& content = ContentOf(form);
  std::string files;
  // Each entry ends with a comma, which stays valid because "cases" follows in the object.
  for (std::size_t row = 0; row < OutputFiles.size(); ++row)
    if (OutputFiles[row].Shows == OutputPage::FileText)
      files += JsonString(OutputKey(OutputFiles[row])) + ":" + FileJson(content.Files[row]) + ",";
  std::string cases;
  for (const CaseContent& c : content.Cases)
    cases += std::string(cases.empty() ? "" : ",") + "{\"title\":" + JsonString(c.Title) +
             ",\"name\":" + JsonString(c.SheetFileName) + "}";
  std::vector<std::string> kinds;
  for (DiagramKind k : DiagramKinds) kinds.push_back(PanelCaption(k));
  std::vector<std::string> codes;
  for (LoadCode code : PageCodes) codes.emplace_back(LoadCodeName(code));
  const int chosen = form.Rules.Code == PageCodes[0] ? 0 : 1;
  return "{" + files + "\"cases\":[" + cases + "],\"kinds\":" + JsonStrings(kinds) +
         ",\"rules\":{\"codes\":" + JsonStrings(codes) + ",\"code\":" + std::to_string(chosen) +
         ",\"factor\":" + JsonString(form.TypedFactor) + "}}";
}

std::string ChooseRulesJson(Form1State& form, PageFiles& files, int code,
                            std::string_view typedFactor) {
  // A number other than 1 selects the first code, so the index stays inside PageCodes.
  const LoadCode chosen = PageCodes[code == 1 ? 1 : 0];
  // Comes before the loop, so that ContentOf is asked for the pages after the choice is made.
  const std::string status = ChooseRules(form, chosen, typedFactor);
  std::string pages;
  for (std::size_t row = 0; row < OutputFiles.size(); ++row)
    if (OutputFiles[row].TakesRules) {
      // Dropped even when no press is shown or the factor was refused; FileBytesOf then saves the
      // file anew on the next request.
      files.Beside[row].reset();
      if (form.Shown)
        pages += ",\"" + OutputKey(OutputFiles[row]) + "\":" + FileJson(ContentOf(form).Files[row]);
    }
  return "{\"status\":" + JsonString(status) + pages + "}";
}
