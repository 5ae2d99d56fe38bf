#pragma once

#include <string>

// The program's version (the project's version in CMake) and the commit it was built from,
// "1.0.0 (коммит 0123456789ab)": every front end shows this one text beside its own name.
std::string VersionText();
