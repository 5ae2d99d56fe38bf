/*
 * Turns a case's sheet into SVG, PNG or PDF bytes, writes them to a chosen file, or prints the
 * sheet. A save dialog's answer goes through ChooseSheetFile, and its path and format then suit
 * SaveSheet, which gets the bytes from SheetBytes. PDF and printer share PaintOnPage, while SVG is
 * rendered as text without a painter.
 */
#include "ui/window/diagram_export.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

#include "diagrams/diagram_files.h"
#include "diagrams/sheet_svg.h"
#include "files/pending_file.h"
#include "files/saved_file.h"
#include "ui/window/diagram_painting.h"

static constexpr std::array<std::pair<SheetFormat, std::string_view>, 3> Extensions = {{
    {SheetFormat::Svg, "svg"},
    {SheetFormat::Png, "png"},
    {SheetFormat::Pdf, "pdf"},
}};

SheetFile ChooseSheetFile(const std::string& chosenUtf8, SheetFormat filterFormat) {
  // "a.SVG" keeps its name and is SVG whatever the filter; "a.v2" with the PNG filter becomes
  // "a.v2.png", since an unknown extension is kept as part of the name.
  std::string suffix = std::filesystem::path(chosenUtf8).extension().string();
  // The character is taken as unsigned because tolower is undefined for negative values, which
  // UTF-8 bytes can be.
  std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [format, extension] : Extensions)
    if (suffix == "." + std::string(extension)) return {chosenUtf8, format};
  for (const auto& [format, extension] : Extensions)
    if (format == filterFormat) return {chosenUtf8 + "." + std::string(extension), format};
  return {chosenUtf8, filterFormat};
}

// Pixels of the PNG per page unit.
static constexpr int PngDensity = 2;

static void PaintOnPage(const CaseSheet& sheet, QPagedPaintDevice& device) {
  QPainter painter(&device);
  // Only the size of the printable area is used: the painter's origin already lies at its corner,
  // inside the margins.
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
    QImage image(static_cast<int>(std::ceil(layout.Width * PngDensity)),
                 static_cast<int>(std::ceil(layout.Height * PngDensity)), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before painting.
    image.fill(Qt::white);
    {
      // The inner block ends the painter before the image is saved.
      QPainter painter(&image);
      PaintSheet(painter, sheet, QRectF(0, 0, image.width(), image.height()));
    }
    image.save(&buffer, "PNG");
  } else {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QString::fromStdString(sheet.Title));
    pdf.setCreator(QStringLiteral("karkas"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    // The painter inside PaintOnPage ends on return, which finishes the PDF before the bytes are
    // returned.
    PaintOnPage(sheet, pdf);
  }
  return bytes;
}

std::string SaveSheet(const CaseSheet& sheet, SheetFormat format,
                      const std::filesystem::path& file) {
  const QByteArray bytes = SheetBytes(sheet, format);
  // Empty bytes mean the sheet could not be encoded; stopping here keeps an older file from being
  // replaced by an empty one.
  if (bytes.isEmpty()) return FileFailureMessage(PendingFile{}, DiagramFileKind);
  const SavedFile saved =
      SaveWholeFile(file.parent_path(), file.filename().string(),
                    std::string_view(bytes.constData(), bytes.size()), DiagramFileKind,
                    {"выбранная папка", "в выбранную папку"});
  return saved.Written ? std::string() : saved.Message;
}

void PrintSheet(const CaseSheet& sheet, QPrinter& printer) { PaintOnPage(sheet, printer); }
