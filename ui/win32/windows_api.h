#pragma once

// <windows.h> for the program's Win32 windows. GDI's function Rectangle hides a type of that
// name from every header read after it: the diagrams' headers, whose geometry has its own
// Rectangle, are read first.
#include "diagrams/case_sheet.h"

#include <windows.h>
