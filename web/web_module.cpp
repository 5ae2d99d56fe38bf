// The functions the page's script calls. Texts cross as UTF-8; each answer stays valid until
// the next call of the same function.

#include <emscripten/emscripten.h>

#include <string>

#include "diagrams/case_sheet.h"
#include "diagrams/diagram_files.h"
#include "diagrams/sheet_svg.h"
#include "web/form1_page.h"
#include "web/json_text.h"
#include "web/press_results.h"

// The page's window lives as long as the page: its texts and the lines drawn on it outlast
// every press, and the results are those of the last press that wrote a report.
static FormTexts Form = InitialFormTexts();
static WebPress Shown;

static const char* Kept(std::string& slot, std::string text) {
  slot = std::move(text);
  return slot.c_str();
}

static const WebFile* ShownFile(int file) {
  if (Shown.Outcome.End != RunEnd::ReportWritten || file < 0 || file > 2) return nullptr;
  return &FileOf(Shown, file);
}

static bool HasCase(int index) {
  return Shown.Outcome.End == RunEnd::ReportWritten && index >= 0 &&
         index < static_cast<int>(Shown.Outcome.Results.Cases.size());
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* karkas_form1(int viewportWidth) {
  static std::string answer;
  return Kept(answer, Form1PageJson(viewportWidth));
}

// `texts`: the seventeen boxes, Text1 to Text17, each ended by a NUL inside one block of `size`.
EMSCRIPTEN_KEEPALIVE const char* karkas_press(const char* texts, int size) {
  static std::string answer;
  std::string_view rest(texts, static_cast<std::size_t>(size));
  for (std::size_t box = 1; box < Form.Text.size(); ++box) {
    const std::size_t end = std::min(rest.find('\0'), rest.size());
    Form.Text[box] = std::string(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  WebPress press = PressCommand1(Form);
  const std::string json = PressJson(Form, press);
  if (press.Outcome.End == RunEnd::ReportWritten) Shown = std::move(press);
  return Kept(answer, json);
}

// The bytes of a file of the last press that wrote its report: 0 the report, 1 the
// combinations, 2 the trace.
EMSCRIPTEN_KEEPALIVE const char* karkas_file_data(int file) {
  const WebFile* f = ShownFile(file);
  return f ? f->Bytes.data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int karkas_file_size(int file) {
  const WebFile* f = ShownFile(file);
  return f ? static_cast<int>(f->Bytes.size()) : 0;
}

// The SVG of a case's sheet, as karkas-cli --diagrams writes it.
EMSCRIPTEN_KEEPALIVE const char* karkas_diagram_svg(int index) {
  static std::string answer;
  if (!HasCase(index)) return Kept(answer, "");
  return Kept(answer, RenderSheetSvg(DrawCaseSheet(SourceOf(Shown.Outcome, index))));
}

// The part of that sheet that shows one diagram (0 M, 1 N, 2 Q) with its caption, as the
// SVG view box "x y width height".
EMSCRIPTEN_KEEPALIVE const char* karkas_diagram_view(int index, int kind) {
  static std::string answer;
  if (!HasCase(index) || kind < 0 || kind > 2) return Kept(answer, "");
  const CaseSheet sheet = DrawCaseSheet(SourceOf(Shown.Outcome, index));
  const SheetLayout layout = LayOutSheet(sheet, SheetWidth);
  const double top = layout.Captions[kind].Y;
  const double end = kind < 2 ? layout.Captions[kind + 1].Y : layout.Height;
  return Kept(answer, JsonNumber(0) + " " + JsonNumber(top) + " " + JsonNumber(layout.Width) +
                          " " + JsonNumber(end - top));
}
}
