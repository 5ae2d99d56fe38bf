#pragma once

#include <QByteArray>
#include <filesystem>
#include <string>

#include "diagrams/case_sheet.h"

class QPrinter;

enum class SheetFormat { Svg, Png, Pdf };

// What a save dialog's answer names: the name's extension (svg, png or pdf, in any case)
// decides the format; a name without one of them gets the chosen filter's format and its
// extension.
struct SheetFile {
  std::filesystem::path File;
  SheetFormat Format = SheetFormat::Svg;
};
SheetFile ChooseSheetFile(const std::string& chosenUtf8, SheetFormat filterFormat);

// The sheet as the bytes of a file: the SVG of karkas-cli --diagrams, a PNG at twice the
// sheet's pixels, or a one-page A4 PDF.
QByteArray SheetBytes(const CaseSheet& sheet, SheetFormat format);

// Writes the sheet into `file` whole or not at all (a temporary file renamed over it); an older
// file of that name survives a failure. Returns the Russian message of a failure, or "".
std::string SaveSheet(const CaseSheet& sheet, SheetFormat format,
                      const std::filesystem::path& file);

// Prints the sheet on one page of `printer`, within its margins.
void PrintSheet(const CaseSheet& sheet, QPrinter& printer);
