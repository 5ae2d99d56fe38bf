#pragma once

#include <string>
#include <vector>

// The command line as UTF-8, whatever the system. On Windows the arguments are taken from the
// wide command line: the narrow argv is in the ANSI code page and loses Cyrillic.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// On Windows, the console shows UTF-8, and standard output and error carry the program's bytes
// unchanged (no CR put before each LF), as on every other system. Elsewhere nothing to do.
void UseUtf8Output();
