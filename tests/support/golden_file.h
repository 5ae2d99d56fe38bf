#pragma once

#include <filesystem>
#include <string>

// Every golden file is tests/golden/<frame>/<output>.golden. A Windows-1251 text with CR LF
// line ends (the report, the design forces, the trace) is kept in UTF-8 with LF line ends, so
// that it reads and diffs in any editor; a UTF-8 output (an SVG sheet, the JSON) is kept as
// it is written.
enum class GoldenForm { Windows1251Text, Utf8 };

// The golden file `name` ("example/report") as the program writes it.
std::filesystem::path GoldenPath(const std::string& name);
std::string GoldenBytes(const std::string& name, GoldenForm form);

// Empty when `produced` is byte for byte the golden file `name`. Otherwise says why, and
// writes what was produced, in the golden file's form, beside it as <output>.out; after a
// deliberate change scripts/accept-golden copies each .out over its golden file.
std::string MismatchWithGolden(const std::string& name, const std::string& produced,
                               GoldenForm form);
