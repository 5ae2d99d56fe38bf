#pragma once

#include <QRectF>

#include "diagrams/case_sheet.h"
#include "diagrams/sheet_style.h"

class QPainter;

// Paints the Qt-free geometry of the diagrams as the SVG draws it: the same colours, strokes,
// faces and text places. Works on any paint device: screen, image, PDF, printer.

// One panel, mapped onto the painter's logical coordinates (CSS pixels of the page).
void PaintPanel(QPainter& painter, const DiagramPanel& panel, const PageMapping& mapping);

// A whole sheet laid out at SheetWidth, scaled uniformly into `page` (device units of the
// painter) and centred at its top.
void PaintSheet(QPainter& painter, const CaseSheet& sheet, const QRectF& page);

// Draws UTF-8 text of the given size (page units) with its baseline BaselineDrop sizes below
// `y`; `centred` centres it on `x`, otherwise it starts there.
void PaintText(QPainter& painter, double x, double y, double size, const QString& face,
               const std::string& text, bool centred, std::string_view colour = TextColour);
