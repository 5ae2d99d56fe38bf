#pragma once

#include <string>

#include "diagrams/case_sheet.h"

// The sheet as a standalone SVG document (UTF-8), SheetWidth pixels wide.
std::string RenderSheetSvg(const CaseSheet& sheet);
