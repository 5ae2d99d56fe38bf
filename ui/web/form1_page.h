#pragma once

#include <string>

// Form1 as the page draws it: the window table scaled by FitForm1 to the browser's width, in
// CSS pixels (96 to the inch, which the table's twips assume), with web fonts for the table's
// Windows fonts. JSON for the page's script.
// Narrower than the form at its smallest readable scale, "column" is true: the page shows the
// controls one under another in "columnOrder", with those of "folded" under "foldHeading".
std::string Form1PageJson(int viewportWidth);
