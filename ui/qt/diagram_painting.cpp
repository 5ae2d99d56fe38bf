/*
 * Draws load-case diagrams with QPainter from geometry computed elsewhere. PaintSheet lays a case
 * sheet out, fits it into the page by changing the painter's coordinates, then writes the texts
 * and hands each panel with its mapping to PaintPanel. PaintPanel turns panel points into page
 * points through that mapping and sends its labels to PaintText, which the sheet's title, warnings
 * and captions go through too. Each of the three saves the painter and restores it, so callers
 * keep their own pen, brush and transform.
 */
#include "ui/qt/diagram_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include "diagrams/sheet_style.h"

static QColor Colour(std::string_view hex) {
  return QColor(QString::fromLatin1(hex.data(), static_cast<qsizetype>(hex.size())));
}

static QString Face(std::string_view face) {
  return QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
}

// Fonts are asked for at a large pixel size and scaled down, so that any size, however small
// or fractional, is drawn exactly at its size.
static constexpr int FontPixels = 100;

// The advance is measured at FontPixels and scaled by the same ratio as the drawing. At size 12
// the ratio is 0.12, so text measured 500 wide takes 60 units and, when centred, starts at x - 30.
void PaintText(QPainter& painter, double x, double y, double size, const QString& face,
               const std::string& text, bool centred, std::string_view colour) {
  QFont font(face);
  font.setPixelSize(FontPixels);
  font.setStyleHint(face == Face(LabelFace) ? QFont::Monospace : QFont::SansSerif);
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const double ratio = size / FontPixels;
  const double width = QFontMetricsF(font).horizontalAdvance(shown) * ratio;
  painter.save();
  // Translating before scaling keeps this offset in the caller's units; the other way round it
  // would shrink by the ratio as well.
  painter.translate(centred ? x - width / 2 : x, y + BaselineDrop * size);
  painter.scale(ratio, ratio);
  painter.setFont(font);
  painter.setPen(Colour(colour));
  painter.drawText(QPointF(0, 0), shown);
  painter.restore();
}

// Later steps cover earlier ones: filled areas, outline, loads, leaders, then labels on top.
// Stroke widths are parts of the mapped text height or line width, so they grow and shrink with
// the drawing.
void PaintPanel(QPainter& painter, const DiagramPanel& panel, const PageMapping& m) {
  const auto at = [&](Point p) { return QPointF(m.X(p.X), m.Y(p.Y)); };
  const double em = panel.TextHeight * m.Scale;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const DiagramArea& area : panel.Areas) {
    const AreaStyle style = StyleOf(area);
    QPolygonF polygon;
    // The polygon runs from the base's start along the curve to the base's end; drawPolygon closes
    // it back along the base.
    polygon << at(area.BaseStart);
    for (Point p : area.Curve) polygon << at(p);
    polygon << at(area.BaseEnd);
    QPen curve(Colour(style.Stroke), CurveWidthPart * em);
    curve.setJoinStyle(Qt::RoundJoin);
    painter.setPen(curve);
    painter.setBrush(Colour(style.Fill));
    painter.drawPolygon(polygon);
    painter.setPen(QPen(Colour(style.Stroke), HatchWidthPart * em));
    for (const Segment& s : area.Hatching) painter.drawLine(at(s.A), at(s.B));
  }
  QPen outline(Colour(OutlineColour), panel.LineWidth * m.Scale);
  outline.setCapStyle(Qt::RoundCap);
  painter.setPen(outline);
  for (const Segment& s : panel.Outline) painter.drawLine(at(s.A), at(s.B));
  painter.setPen(QPen(Colour(LoadColour), LoadWidthPart * panel.LineWidth * m.Scale));
  for (const Segment& s : panel.Loads.Lines) painter.drawLine(at(s.A), at(s.B));
  for (const LoadArrow& a : panel.Loads.Arrows) painter.drawLine(at(a.Tail), at(a.Tip));
  // Without a pen the arrowheads keep their exact size, as a stroke would widen them.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Colour(LoadColour));
  for (const LoadArrow& a : panel.Loads.Arrows)
    painter.drawPolygon(QPolygonF({at(a.Head[0]), at(a.Head[1]), at(a.Head[2])}));
  painter.setPen(QPen(Colour(LeaderColour), HatchWidthPart * em));
  for (const Label& label : panel.Labels)
    if (label.Leader) painter.drawLine(at(label.Leader->A), at(label.Leader->B));
  for (const Label& label : panel.Labels) {
    const QPointF centre = at({(label.Bounds.Left + label.Bounds.Right) / 2,
                               (label.Bounds.Bottom + label.Bounds.Top) / 2});
    if (label.Kind == LabelKind::SignMark) {
      // The circle's diameter is the label's height: bounds 10 high at scale 2 give a radius of
      // 10.
      const double radius = (label.Bounds.Top - label.Bounds.Bottom) * m.Scale / 2;
      painter.setPen(QPen(Colour(TextColour), HatchWidthPart * em));
      painter.setBrush(Colour(PaperColour));
      painter.drawEllipse(centre, radius, radius);
    }
    PaintText(painter, centre.x(), centre.y(), em, Face(LabelFace), label.Text, true,
              TextColourOf(label));
  }
  painter.restore();
}

void PaintSheet(QPainter& painter, const CaseSheet& sheet, const QRectF& page) {
  const SheetLayout layout = LayOutSheet(sheet, SheetWidth);
  // The smaller ratio makes the whole sheet fit. A layout of 800 by 1000 on a page of 1600 by 1500
  // gets min(2, 1.5) = 1.5, is 1200 wide and starts 200 from the left.
  const double scale = std::min(page.width() / layout.Width, page.height() / layout.Height);
  painter.save();
  painter.translate(page.left() + (page.width() - layout.Width * scale) / 2, page.top());
  painter.scale(scale, scale);
  painter.fillRect(QRectF(0, 0, layout.Width, layout.Height), Colour(PaperColour));
  const QString face = Face(TitleFace);
  const auto line = [&](const PageRect& r, double size, const std::string& text,
                        std::string_view colour = TextColour) {
    PaintText(painter, r.X, r.Y + r.Height / 2, size, face, text, false, colour);
  };
  line(layout.Title, layout.TitleSize, sheet.Title);
  for (std::size_t i = 0; i < sheet.Warning.size(); ++i)
    line(layout.Warning[i], layout.CaptionSize, sheet.Warning[i], WarningColour);
  line(layout.Student, layout.CaptionSize, sheet.Student);
  for (std::size_t i = 0; i < sheet.Panels.size(); ++i) {
    line(layout.Captions[i], layout.CaptionSize, PanelCaption(sheet.Panels[i].Kind));
    PaintPanel(painter, sheet.Panels[i], layout.Drawings[i]);
  }
  painter.restore();
}
