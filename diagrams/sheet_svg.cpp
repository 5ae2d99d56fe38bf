/*
 * Turns a sheet into SVG text by appending to a single string from start to end. RenderSheetSvg
 * takes positions from LayOutSheet, writes the background and text lines, then hands each panel
 * over with its own PageMapping. The helpers convert drawing points to page coordinates through
 * that mapping as they write them. SVG paints later elements over earlier ones, so the order of
 * the calls is also the stacking order.
 */
#include "diagrams/sheet_svg.h"

#include <cmath>

#include "diagrams/sheet_style.h"
#include "report/decimal_digits.h"
#include "report/windows_1251.h"

// Page units with two decimals and ".", whatever the process's locale; written into the
// document itself, with no string of their own (a sheet holds some thousands of them).
static void AppendNumber(std::string& out, double x) {
  // SVG has no spelling for NaN or infinity, so such a value is drawn at 0 and the document still
  // parses.
  if (!std::isfinite(x)) x = 0;
  char digits[FixedDigitsRoom];
  const std::size_t length = WriteFixedDigits(std::fabs(x), 2, digits);
  // The minus sign counts as a character: 64 digits and point pass for a positive number but turn
  // into 0 for a negative one.
  if (length + std::signbit(x) > 64) {  // beyond any page: what a 64-byte buffer held
    out += '0';
    return;
  }
  if (std::signbit(x)) out += '-';
  out.append(digits, length);
}

// Text as XML character data. Control characters, which XML cannot hold, and bytes that are
// not well-formed UTF-8 (a name from a command line can hold any) become U+FFFD.
static void AppendEscaped(std::string& out, std::string_view text) {
  while (!text.empty()) {
    char32_t c = 0;
    const int length = DecodeUtf8(text, c);
    // Tab, line feed and DEL are replaced too, although XML would accept them.
    if (length == 0 || c < 0x20 || c == 0x7F || c == 0xFFFE || c == 0xFFFF)
      out += "\uFFFD";
    else if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else
      out.append(text.substr(0, length));
    // Where decoding fails, one byte is skipped, so the loop still advances and decoding resumes
    // at the next byte.
    text.remove_prefix(length > 0 ? length : 1);
  }
}

// Texts and numbers in turn: Put(out, "<a x=\"", 1.5, "\"/>").
static void Put(std::string&) {}
// Declared ahead because the text overload below calls it for a number that follows a text;
// argument-dependent lookup searches only std here and would not find it.
template <class... Rest>
static void Put(std::string& out, double x, const Rest&... rest);
template <class... Rest>
static void Put(std::string& out, std::string_view text, const Rest&... rest) {
  out.append(text);
  Put(out, rest...);
}
template <class... Rest>
static void Put(std::string& out, double x, const Rest&... rest) {
  AppendNumber(out, x);
  Put(out, rest...);
}

static void AppendPoint(std::string& out, const PageMapping& m, Point p) {
  Put(out, m.X(p.X), ",", m.Y(p.Y));
}

// The outline runs from the base's start along the curve to the base's end; the polygon element
// draws the closing side along the base itself.
static void AppendPoints(std::string& out, const PageMapping& m, const DiagramArea& area) {
  AppendPoint(out, m, area.BaseStart);
  for (Point p : area.Curve) {
    out += ' ';
    AppendPoint(out, m, p);
  }
  out += ' ';
  AppendPoint(out, m, area.BaseEnd);
}

// Every segment gets its own move, as in "M0.00,0.00 L5.00,0.00 M0.00,2.00 L5.00,2.00", so the
// segments need not touch. An empty list adds nothing.
static void AppendPath(std::string& out, const PageMapping& m,
                       const std::vector<Segment>& segments) {
  bool first = true;
  for (const Segment& s : segments) {
    out += first ? "M" : " M";
    first = false;
    AppendPoint(out, m, s.A);
    out += " L";
    AppendPoint(out, m, s.B);
  }
}

// Takes y as the middle of the text and lowers it to the baseline, from which SVG places text.
// Only the text is escaped: face, anchor and colour must already be fit for a double-quoted
// attribute.
static void AppendText(std::string& out, double x, double y, double size, std::string_view face,
                       std::string_view anchor, std::string_view text,
                       std::string_view colour = TextColour) {
  Put(out, "<text x=\"", x, "\" y=\"", y + BaselineDrop * size, "\" font-size=\"", size,
      "\" font-family=\"", face, "\" text-anchor=\"", anchor, "\" fill=\"", colour, "\">");
  AppendEscaped(out, text);
  out += "</text>\n";
}

// The loads: every arrow's shaft and the lines of the distributed loads as one path, the
// arrowheads as filled triangles.
static void AppendLoads(std::string& out, const LoadMarks& loads, const PageMapping& m,
                        double width) {
  // Distributed load lines without a single arrow are not drawn either.
  if (loads.Arrows.empty()) return;
  std::vector<Segment> strokes = loads.Lines;
  for (const LoadArrow& a : loads.Arrows) strokes.push_back({a.Tail, a.Tip});
  out += "<path class=\"load\" d=\"";
  AppendPath(out, m, strokes);
  Put(out, "\" stroke=\"", LoadColour, "\" stroke-width=\"", width, "\" fill=\"none\"/>\n");
  for (const LoadArrow& a : loads.Arrows) {
    out += "<polygon class=\"arrowhead\" points=\"";
    for (std::size_t i = 0; i < a.Head.size(); ++i) {
      if (i > 0) out += ' ';
      AppendPoint(out, m, a.Head[i]);
    }
    Put(out, "\" fill=\"", LoadColour, "\"/>\n");
  }
}

static void AppendPanel(std::string& out, const DiagramPanel& panel, const PageMapping& m) {
  out += "<g>\n";
  // The panel's text height in page units; the curve, hatch and leader widths are fractions of it,
  // so they scale with the labels.
  const double em = panel.TextHeight * m.Scale;
  for (const DiagramArea& area : panel.Areas) {
    const AreaStyle style = StyleOf(area);
    out += "<polygon points=\"";
    AppendPoints(out, m, area);
    Put(out, "\" fill=\"", style.Fill, "\" stroke=\"", style.Stroke, "\" stroke-width=\"",
        CurveWidthPart * em, "\" stroke-linejoin=\"round\"/>\n");
    if (!area.Hatching.empty()) {
      out += "<path d=\"";
      AppendPath(out, m, area.Hatching);
      Put(out, "\" stroke=\"", style.Stroke, "\" stroke-width=\"", HatchWidthPart * em,
          "\" fill=\"none\"/>\n");
    }
  }
  out += "<path d=\"";
  AppendPath(out, m, panel.Outline);
  Put(out, "\" stroke=\"", OutlineColour, "\" stroke-width=\"", panel.LineWidth * m.Scale,
      "\" stroke-linecap=\"round\" fill=\"none\"/>\n");
  AppendLoads(out, panel.Loads, m, LoadWidthPart * panel.LineWidth * m.Scale);
  std::vector<Segment> leaders;
  for (const Label& label : panel.Labels)
    if (label.Leader) leaders.push_back(*label.Leader);
  if (!leaders.empty()) {
    out += "<path class=\"leader\" d=\"";
    AppendPath(out, m, leaders);
    Put(out, "\" stroke=\"", LeaderColour, "\" stroke-width=\"", HatchWidthPart * em,
        "\" fill=\"none\"/>\n");
  }
  // The names stand in single quotes because the attribute around them uses double ones.
  const std::string face =
      "'" + std::string(LabelFace) + "', '" + std::string(LabelFallbackFace) + "', monospace";
  for (const Label& label : panel.Labels) {
    // Labels are placed by the centre of their bounds, to match the "middle" anchor: bounds from
    // 10 to 30 give 20 before mapping.
    const double x = m.X((label.Bounds.Left + label.Bounds.Right) / 2);
    const double y = m.Y((label.Bounds.Bottom + label.Bounds.Top) / 2);
    // The circle, as wide as the label is high, goes before its text: its paper fill hides the
    // hatching underneath, not the sign.
    if (label.Kind == LabelKind::SignMark)
      Put(out, "<circle cx=\"", x, "\" cy=\"", y, "\" r=\"",
          (label.Bounds.Top - label.Bounds.Bottom) * m.Scale / 2, "\" fill=\"", PaperColour,
          "\" stroke=\"", TextColour, "\" stroke-width=\"", HatchWidthPart * em, "\"/>\n");
    AppendText(out, x, y, em, face, "middle", label.Text, TextColourOf(label));
  }
  out += "</g>\n";
}

// The loops use the sheet's indices on the layout, so LayOutSheet must supply a rectangle for each
// warning, and a caption and a drawing for each panel.
std::string RenderSheetSvg(const CaseSheet& sheet) {
  const SheetLayout layout = LayOutSheet(sheet, SheetWidth);
  std::string out;
  out.reserve(64u << 10);
  std::string size;
  Put(size, "width=\"", layout.Width, "\" height=\"", layout.Height, "\"");
  Put(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" ",
      size, " viewBox=\"0 0 ", layout.Width, " ", layout.Height, "\">\n");
  // Written first, so that everything else lies on top of the paper colour.
  Put(out, "<rect x=\"0\" y=\"0\" ", size, " fill=\"", PaperColour, "\"/>\n");
  const std::string face = "'" + std::string(TitleFace) + "', sans-serif";
  const auto line = [&](const PageRect& r, double fontSize, std::string_view text,
                        std::string_view colour = TextColour) {
    // Passes the rectangle's middle, as AppendText expects: Y 10 and height 20 give 20.
    AppendText(out, r.X, r.Y + r.Height / 2, fontSize, face, "start", text, colour);
  };
  line(layout.Title, layout.TitleSize, sheet.Title);
  for (std::size_t i = 0; i < sheet.Warning.size(); ++i)
    line(layout.Warning[i], layout.CaptionSize, sheet.Warning[i], WarningColour);
  line(layout.Student, layout.CaptionSize, sheet.Student);
  for (std::size_t i = 0; i < sheet.Panels.size(); ++i) {
    line(layout.Captions[i], layout.CaptionSize, PanelCaption(sheet.Panels[i].Kind));
    AppendPanel(out, sheet.Panels[i], layout.Drawings[i]);
  }
  out += "</svg>\n";
  return out;
}
