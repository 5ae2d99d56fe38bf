#include "ui/web/form1_page.h"

#include <array>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "ui/form1/form1_fit.h"
#include "ui/run/form_texts.h"
#include "ui/web/json_text.h"

// Each Windows font, then the metric-compatible Liberation family (Linux), then what every
// browser has.
static std::string CssFamily(std::string_view family) {
  if (family == "Times New Roman") return "'Times New Roman', 'Liberation Serif', Times, serif";
  return "'MS Sans Serif', 'Microsoft Sans Serif', 'Liberation Sans', Arial, Helvetica, "
         "sans-serif";
}

static std::string CssColour(const std::optional<Rgb>& colour) {
  if (!colour) return "null";
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour->Red, colour->Green, colour->Blue);
  return JsonString(text);
}

static std::string KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
      return "box";
    case ControlKind::Button:
      return "button";
    case ControlKind::Label:
      break;
  }
  return "label";
}

// Narrower than the form at its smallest readable scale (a phone), the page lays the same
// controls out in one column: the title, the instructions folded under a heading, then the
// controls in the focus order, each caption above its box, the group headings and the wind
// note where the window has them, Label25 under Command1.
static constexpr std::string_view FoldHeading = "Описание программы и порядок работы";
static constexpr std::array<std::string_view, 3> Folded = {"Label19", "Label20", "Label21"};
static constexpr std::array<std::string_view, 40> ColumnOrder = {
    "Label3",  "Label1", "Text1",   "Label2",  "Text2",   "Command1", "Label25", "Label4",
    "Text3",   "Label5", "Text4",   "Label6",  "Text5",   "Label7",   "Text6",   "Label8",
    "Text7",   "Label9", "Text8",   "Label10", "Text9",   "Label11",  "Text10",  "Label22",
    "Label12", "Text11", "Label23", "Label13", "Text12",  "Label24",  "Label14", "Text13",
    "Label15", "Text14", "Label16", "Text15",  "Label17", "Text16",   "Label18", "Text17"};

static std::string NamesJson(std::span<const std::string_view> names) {
  return JsonStrings(std::vector<std::string>(names.begin(), names.end()));
}

static constexpr int CssDpi = 96;
static constexpr double PixelsPerPoint = CssDpi / 72.0;

static std::string ControlJson(const ControlSpec& c) {
  return "{\"kind\":" + JsonString(KindName(c.Kind)) + ",\"name\":" + JsonString(c.Name) +
         ",\"box\":" + std::to_string(c.Box) +
         ",\"left\":" + std::to_string(TwipsToPixels(c.Place.Left, CssDpi)) +
         ",\"top\":" + std::to_string(TwipsToPixels(c.Place.Top, CssDpi)) +
         ",\"width\":" + std::to_string(TwipsToPixels(c.Place.Width, CssDpi)) +
         ",\"height\":" + std::to_string(TwipsToPixels(c.Place.Height, CssDpi)) +
         ",\"caption\":" + JsonString(c.Caption) +
         ",\"font\":" + JsonString(CssFamily(c.Font.Family)) +
         ",\"fontPixels\":" + JsonNumber(c.Font.Points * PixelsPerPoint) +
         ",\"bold\":" + (c.Font.Bold ? "true" : "false") +
         ",\"italic\":" + (c.Font.Italic ? "true" : "false") +
         ",\"centred\":" + (c.Align == TextAlign::Centre ? "true" : "false") +
         ",\"colour\":" + CssColour(c.Colour) + ",\"wraps\":" + (c.Wraps ? "true" : "false") + "}";
}

std::string Form1PageJson(int viewportWidth) {
  // Only the width is fitted: the page scrolls down to the results anyway. No frame and no
  // scroll bars of a window's own: the browser's page scrolls where the form does not fit.
  const ScreenRoom room{{viewportWidth, 1 << 20}, {0, 0}, 0, CssDpi};
  const Form1Fit fit = FitForm1(room);
  const ScaledForm1 form = ScaleForm1(fit.Scale);
  const FormTexts texts = InitialFormTexts();
  std::string controls;
  for (const ControlSpec& c : form.Controls)
    controls += (controls.empty() ? "" : ",") + ControlJson(c);
  return "{\"caption\":" + JsonString(Form1Caption) + ",\"scale\":" + JsonNumber(form.Scale) +
         ",\"width\":" + std::to_string(TwipsToPixels(form.ClientArea.Width, CssDpi)) +
         ",\"height\":" + std::to_string(TwipsToPixels(form.ClientArea.Height, CssDpi)) +
         ",\"surfaceFont\":" + JsonString(CssFamily("MS Sans Serif")) +
         ",\"surfacePixels\":" + JsonNumber(ReadableFontPoints * form.Scale * PixelsPerPoint) +
         ",\"texts\":" + JsonStrings({texts.Text.begin() + 1, texts.Text.end()}) +
         ",\"noValue\":" + JsonString(NoValueMark) +
         ",\"column\":" + (fit.ScrollsAcross ? "true" : "false") +
         ",\"columnOrder\":" + NamesJson(ColumnOrder) + ",\"folded\":" + NamesJson(Folded) +
         ",\"foldHeading\":" + JsonString(FoldHeading) + ",\"controls\":[" + controls + "]}";
}
