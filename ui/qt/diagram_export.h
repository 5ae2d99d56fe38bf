#pragma once

#include <QByteArray>
#include <filesystem>
#include <string>

#include "diagrams/case_sheet.h"
#include "ui/results/sheet_file.h"

class QPrinter;

// The sheet as the bytes of a file: the SVG of karkas-cli --diagrams, a PNG at twice the
// sheet's pixels, or a one-page A4 PDF.
QByteArray SheetBytes(const CaseSheet& sheet, SheetFormat format);

// Writes the sheet into `file` whole or not at all (a temporary file renamed over it); an older
// file of that name survives a failure. Returns the Russian message of a failure, or "".
std::string SaveSheet(const CaseSheet& sheet, SheetFormat format,
                      const std::filesystem::path& file);

// Prints the sheet on one page of `printer`, within its margins.
void PrintSheet(const CaseSheet& sheet, QPrinter& printer);
