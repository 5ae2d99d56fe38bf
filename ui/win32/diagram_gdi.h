#pragma once

#include "ui/win32/windows_api.h"

#include <string>
#include <string_view>

#include "diagrams/case_sheet.h"
#include "diagrams/sheet_style.h"

// The diagrams' Qt-free geometry painted with GDI as the SVG draws it: the same colours,
// strokes and text places, on a window, a bitmap or a printer.

// Page units to the device's pixels: device = Left + Scale * page.
struct DeviceMap {
  double Scale = 1;
  double Left = 0;
  double Top = 0;
};

// "#rrggbb" as GDI's colour.
COLORREF ColourOf(std::string_view hex);

// One panel, its mapping in page units.
void PaintPanelGdi(HDC dc, const DiagramPanel& panel, const PageMapping& mapping,
                   const DeviceMap& device = {});

// UTF-8 text of `size` page units with its baseline BaselineDrop sizes below `y`; `centred`
// centres it on `x`, otherwise it starts there. `face` is one of the sheet's faces.
void PaintTextGdi(HDC dc, double x, double y, double size, std::string_view face,
                  const std::string& text, bool centred, const DeviceMap& device = {},
                  std::string_view colour = TextColour);

// A whole sheet laid out at SheetWidth, scaled uniformly into `page` and centred at its top.
void PaintSheetGdi(HDC dc, const CaseSheet& sheet, const RECT& page);

// The sheet as a PNG file's bytes at twice its page units; empty if it could not be encoded.
std::string SheetPngBytes(const CaseSheet& sheet);
