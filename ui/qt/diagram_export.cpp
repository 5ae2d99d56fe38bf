/*
 * Turns a diagram sheet into SVG, PNG or PDF bytes, saves them, or prints the sheet. The SVG text
 * comes from RenderSheetSvg, while the other formats and the printer share PaintSheet, given a
 * rectangle that fills the image or the page within its margins.
 */
#include "ui/qt/diagram_export.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

#include "diagrams/sheet_svg.h"
#include "ui/qt/diagram_painting.h"

// Pixels of the PNG per page unit.
static constexpr int PngDensity = 2;

// By default the painter's origin is the corner inside the margins, so the rectangle starts at 0,
// 0 and only its size comes from the page layout.
static void PaintOnPage(const CaseSheet& sheet, QPagedPaintDevice& device) {
  QPainter painter(&device);
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  PaintSheet(painter, sheet, QRectF(0, 0, page.width(), page.height()));
}

QByteArray SheetBytes(const CaseSheet& sheet, SheetFormat format) {
  if (format == SheetFormat::Svg) {
    const std::string svg = RenderSheetSvg(sheet);
    return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (format == SheetFormat::Png) {
    const SheetLayout layout = LayOutSheet(sheet, SheetWidth);
    // Rounded up so that a fraction of a pixel is not cut off: a height of 400.3 units gives
    // 800.6, so 801 pixels.
    QImage image(static_cast<int>(std::ceil(layout.Width * PngDensity)),
                 static_cast<int>(std::ceil(layout.Height * PngDensity)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      // The inner scope ends the painter before the image is saved.
      QPainter painter(&image);
      PaintSheet(painter, sheet, QRectF(0, 0, image.width(), image.height()));
    }
    image.save(&buffer, "PNG");
  } else {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QString::fromStdString(sheet.Title));
    pdf.setCreator(QStringLiteral("karkas"));
    // Set before PaintOnPage, which takes the page size from this layout.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    PaintOnPage(sheet, pdf);
  }
  return bytes;
}

std::string SaveSheet(const CaseSheet& sheet, SheetFormat format,
                      const std::filesystem::path& file) {
  // Held in a variable because the view passed on points into it.
  const QByteArray bytes = SheetBytes(sheet, format);
  return SaveSheetBytes(file, std::string_view(bytes.constData(), bytes.size()));
}

void PrintSheet(const CaseSheet& sheet, QPrinter& printer) { PaintOnPage(sheet, printer); }
