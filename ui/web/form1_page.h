#pragma once

#include <string>

// Form1 as the page draws it: the window table scaled by FitForm1 to the browser's width, in
// CSS pixels (96 to the inch, which the table's twips assume), with web fonts for the table's
// Windows fonts. JSON for the page's script.
std::string Form1PageJson(int viewportWidth);
