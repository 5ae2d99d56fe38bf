// The functions the page's script calls. Texts cross as UTF-8; each answer stays valid until
// the next call of the same function.

#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "diagrams/case_sheet.h"
#include "diagrams/sheet_svg.h"
#include "ui/web/form1_page.h"
#include "ui/web/json_text.h"
#include "ui/run/version.h"
#include "ui/web/press_results.h"

// The page's window lives as long as the page: its texts and the lines drawn on it outlast
// every press, and the results are those of the last press that wrote a report.
static Form1State Form;
static PageFiles Files;  // of that press

static const char* Kept(std::string& slot, std::string text) {
  slot = std::move(text);
  return slot.c_str();
}

static bool HasCase(int index) {
  return Form.Shown && index >= 0 && index < static_cast<int>(ContentOf(Form).Cases.size());
}

extern "C" {

// The version and the commit, for the page's footer.
EMSCRIPTEN_KEEPALIVE const char* karkas_version() {
  static std::string answer;
  return Kept(answer, VersionText());
}

EMSCRIPTEN_KEEPALIVE const char* karkas_form1(int viewportWidth) {
  static std::string answer;
  return Kept(answer, Form1PageJson(viewportWidth));
}

// `texts`: the seventeen boxes, Text1 to Text17, each ended by a NUL, in one block of `size`.
EMSCRIPTEN_KEEPALIVE const char* karkas_press(const char* texts, int size) {
  static std::string answer;
  static bool entered = false;
  if (!entered) EnterPressFolder();
  entered = true;
  std::array<std::string, 18> typed;
  std::string_view rest(texts, static_cast<std::size_t>(size));
  for (std::size_t box = 1; box < typed.size(); ++box) {
    const std::size_t end = std::min(rest.find('\0'), rest.size());
    typed[box] = std::string(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  const Form1Press press = RunPagePress(Form, typed, Files);
  return Kept(answer, PressJson(Form, press));
}

// What the last press that wrote its report shows beyond the report (ResultsJson).
EMSCRIPTEN_KEEPALIVE const char* karkas_results() {
  static std::string answer;
  return Kept(answer, Form.Shown ? ResultsJson(Form) : std::string("null"));
}

// The bytes of a file of that press: 0 the report, 1 the combinations, 2 the trace
// (DownloadedRow).
EMSCRIPTEN_KEEPALIVE const char* karkas_file_data(int file) {
  const std::optional<std::size_t> row = DownloadedRow(file);
  return Form.Shown && row ? FileBytesOf(Form, Files, *row).data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int karkas_file_size(int file) {
  const std::optional<std::size_t> row = DownloadedRow(file);
  return Form.Shown && row ? static_cast<int>(FileBytesOf(Form, Files, *row).size()) : 0;
}

// The choice on «Сочетания»: `code` 0 or 1 by the list's order, gamma_f as typed (UTF-8).
EMSCRIPTEN_KEEPALIVE const char* karkas_choose_rules(int code, const char* typedFactor) {
  static std::string answer;
  return Kept(answer, ChooseRulesJson(Form, Files, code, typedFactor));
}

// The SVG of a case's sheet, as karkas-cli --diagrams writes it.
EMSCRIPTEN_KEEPALIVE const char* karkas_diagram_svg(int index) {
  static std::string answer;
  return Kept(answer, HasCase(index) ? RenderSheetSvg(ContentOf(Form).Cases[index].Sheet) : "");
}

// The part of that sheet that shows one diagram (0 M, 1 N, 2 Q) with its caption, as the
// SVG view box "x y width height".
EMSCRIPTEN_KEEPALIVE const char* karkas_diagram_view(int index, int kind) {
  static std::string answer;
  if (!HasCase(index) || kind < 0 || kind > 2) return Kept(answer, "");
  const SheetLayout layout = LayOutSheet(ContentOf(Form).Cases[index].Sheet, SheetWidth);
  const double top = layout.Captions[kind].Y;
  const double end = kind < 2 ? layout.Captions[kind + 1].Y : layout.Height;
  return Kept(answer, JsonNumber(0) + " " + JsonNumber(top) + " " + JsonNumber(layout.Width) + " " +
                          JsonNumber(end - top));
}
}
