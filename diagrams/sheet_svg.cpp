#include "diagrams/sheet_svg.h"

#include <cmath>

#include "diagrams/sheet_style.h"
#include "report/number_text.h"
#include "report/windows_1251.h"

// Page units with two decimals and ".", whatever the process's locale.
static std::string Number(double x) {
  if (!std::isfinite(x)) x = 0;
  char buffer[64];
  const auto end = WriteDouble(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2);
  return end.ec == std::errc() ? std::string(buffer, end.ptr) : std::string("0");
}

// Text as XML character data. Control characters, which XML cannot hold, and bytes that are
// not well-formed UTF-8 (a name from a command line can hold any) become U+FFFD.
static std::string Escaped(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    char32_t c = 0;
    const int length = DecodeUtf8(text, c);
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
    text.remove_prefix(length > 0 ? length : 1);
  }
  return out;
}

static std::string Points(const PageMapping& m, const DiagramArea& area) {
  std::string s = Number(m.X(area.BaseStart.X)) + "," + Number(m.Y(area.BaseStart.Y));
  for (Point p : area.Curve) s += " " + Number(m.X(p.X)) + "," + Number(m.Y(p.Y));
  return s + " " + Number(m.X(area.BaseEnd.X)) + "," + Number(m.Y(area.BaseEnd.Y));
}

static std::string Path(const PageMapping& m, const std::vector<Segment>& segments) {
  std::string d;
  for (const Segment& s : segments)
    d += (d.empty() ? "M" : " M") + Number(m.X(s.A.X)) + "," + Number(m.Y(s.A.Y)) + " L" +
         Number(m.X(s.B.X)) + "," + Number(m.Y(s.B.Y));
  return d;
}

static std::string Text(double x, double y, double size, std::string_view face,
                        std::string_view anchor, const std::string& text,
                        std::string_view colour = TextColour) {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y + BaselineDrop * size) +
         "\" font-size=\"" + Number(size) + "\" font-family=\"" + std::string(face) +
         "\" text-anchor=\"" + std::string(anchor) + "\" fill=\"" + std::string(colour) +
         "\">" + Escaped(text) + "</text>\n";
}

// The loads: every arrow's shaft and the lines of the distributed loads as one path, the
// arrowheads as filled triangles.
static std::string Loads(const LoadMarks& loads, const PageMapping& m, double width) {
  if (loads.Arrows.empty()) return {};
  std::vector<Segment> strokes = loads.Lines;
  for (const LoadArrow& a : loads.Arrows) strokes.push_back({a.Tail, a.Tip});
  std::string out = "<path class=\"load\" d=\"" + Path(m, strokes) + "\" stroke=\"" +
                    std::string(LoadColour) + "\" stroke-width=\"" + Number(width) +
                    "\" fill=\"none\"/>\n";
  for (const LoadArrow& a : loads.Arrows) {
    out += "<polygon class=\"arrowhead\" points=\"";
    for (std::size_t i = 0; i < a.Head.size(); ++i)
      out.append(i ? " " : "").append(Number(m.X(a.Head[i].X))).append(",").append(
          Number(m.Y(a.Head[i].Y)));
    out += "\" fill=\"" + std::string(LoadColour) + "\"/>\n";
  }
  return out;
}

static std::string Panel(const DiagramPanel& panel, const PageMapping& m) {
  std::string out = "<g>\n";
  const double em = panel.TextHeight * m.Scale;
  for (const DiagramArea& area : panel.Areas) {
    const AreaStyle style = StyleOf(area);
    out += "<polygon points=\"" + Points(m, area) + "\" fill=\"" + std::string(style.Fill) +
           "\" stroke=\"" + std::string(style.Stroke) + "\" stroke-width=\"" +
           Number(CurveWidthPart * em) + "\" stroke-linejoin=\"round\"/>\n";
    if (!area.Hatching.empty())
      out += "<path d=\"" + Path(m, area.Hatching) + "\" stroke=\"" + std::string(style.Stroke) +
             "\" stroke-width=\"" + Number(HatchWidthPart * em) + "\" fill=\"none\"/>\n";
  }
  out += "<path d=\"" + Path(m, panel.Outline) + "\" stroke=\"" + std::string(OutlineColour) +
         "\" stroke-width=\"" + Number(panel.LineWidth * m.Scale) +
         "\" stroke-linecap=\"round\" fill=\"none\"/>\n";
  out += Loads(panel.Loads, m, LoadWidthPart * panel.LineWidth * m.Scale);
  const std::string face =
      "'" + std::string(LabelFace) + "', '" + std::string(LabelFallbackFace) + "', monospace";
  for (const Label& label : panel.Labels) {
    const double x = m.X((label.Bounds.Left + label.Bounds.Right) / 2);
    const double y = m.Y((label.Bounds.Bottom + label.Bounds.Top) / 2);
    if (label.Kind == LabelKind::SignMark)
      out += "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"" +
             Number((label.Bounds.Top - label.Bounds.Bottom) * m.Scale / 2) + "\" fill=\"" +
             std::string(PaperColour) + "\" stroke=\"" + std::string(TextColour) +
             "\" stroke-width=\"" + Number(HatchWidthPart * em) + "\"/>\n";
    out += Text(x, y, em, face, "middle", label.Text, TextColourOf(label));
  }
  return out + "</g>\n";
}

std::string RenderSheetSvg(const CaseSheet& sheet) {
  const SheetLayout layout = LayOutSheet(sheet, SheetWidth);
  const std::string size =
      "width=\"" + Number(layout.Width) + "\" height=\"" + Number(layout.Height) + "\"";
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " +
      size + " viewBox=\"0 0 " + Number(layout.Width) + " " + Number(layout.Height) + "\">\n";
  out += "<rect x=\"0\" y=\"0\" " + size + " fill=\"" + std::string(PaperColour) + "\"/>\n";
  const std::string face = "'" + std::string(TitleFace) + "', sans-serif";
  const auto line = [&](const PageRect& r, double fontSize, const std::string& text) {
    return Text(r.X, r.Y + r.Height / 2, fontSize, face, "start", text);
  };
  out += line(layout.Title, layout.TitleSize, sheet.Title);
  out += line(layout.Student, layout.CaptionSize, sheet.Student);
  for (std::size_t i = 0; i < sheet.Panels.size(); ++i) {
    out += line(layout.Captions[i], layout.CaptionSize, PanelCaption(sheet.Panels[i].Kind));
    out += Panel(sheet.Panels[i], layout.Drawings[i]);
  }
  return out + "</svg>\n";
}
