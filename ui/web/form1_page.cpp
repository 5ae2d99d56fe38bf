#include "ui/web/form1_page.h"

#include <cstdio>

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
    case ControlKind::TextBox: return "box";
    case ControlKind::Button: return "button";
    case ControlKind::Label: break;
  }
  return "label";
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
         ",\"caption\":" + JsonString(c.Caption) + ",\"font\":" + JsonString(CssFamily(c.Font.Family)) +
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
  const ScaledForm1 form = ScaleForm1(FitForm1(room).Scale);
  const FormTexts texts = InitialFormTexts();
  std::string controls;
  for (const ControlSpec& c : form.Controls) controls += (controls.empty() ? "" : ",") + ControlJson(c);
  return "{\"caption\":" + JsonString(Form1Caption) + ",\"scale\":" + JsonNumber(form.Scale) +
         ",\"width\":" + std::to_string(TwipsToPixels(form.ClientArea.Width, CssDpi)) +
         ",\"height\":" + std::to_string(TwipsToPixels(form.ClientArea.Height, CssDpi)) +
         ",\"surfaceFont\":" + JsonString(CssFamily("MS Sans Serif")) +
         ",\"surfacePixels\":" + JsonNumber(ReadableFontPoints * form.Scale * PixelsPerPoint) +
         ",\"texts\":" + JsonStrings({texts.Text.begin() + 1, texts.Text.end()}) +
         ",\"noValue\":" + JsonString(NoValueMark) + ",\"controls\":[" + controls + "]}";
}
