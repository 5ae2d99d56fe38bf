#include "ui/run/version.h"

// Given to this file alone, so that a new commit rebuilds one object and relinks.
std::string VersionText() { return KARKAS_VERSION " (коммит " KARKAS_COMMIT ")"; }
