#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "method_checks/trace_content.h"
#include "combinations/combinations_file.h"
#include "diagrams/case_sheet.h"
#include "diagrams/diagram_files.h"
#include "diagrams/sheet_svg.h"
#include "fuzz_require.h"
#include "ui/run/box_input.h"
#include "ui/run/run.h"

// "нет решения" in Windows-1251.
static constexpr std::string_view NoSolutionLine = "\xED\xE5\xF2 \xF0\xE5\xF8\xE5\xED\xE8\xFF";
static constexpr std::string_view SuccessMessage = "Расчет успешно выполнен. Сформирован файл ";
static constexpr size_t StudentLine = 10;

// The input is the texts of Text1 to Text17, one per line: a single-line box cannot hold a
// line break, but any other byte may stand in it. Missing lines are empty boxes; whatever
// follows the seventeenth line is ignored.
static FormTexts FormOf(std::string_view input) {
  FormTexts form;
  for (int box = 1; box <= 17 && !input.empty(); ++box) {
    const size_t end = std::min(input.find('\n'), input.size());
    form.Text[box] = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  return form;
}

// A result row: the label, then eight cells of pad and " ##0.000 " text, each at least 12
// characters wide (the minus sign may stand before or after the pattern's leading space).
static void CheckResultRow(std::string_view row) {
  size_t p = 2;
  const auto skip = [&](auto isPart) {
    const size_t from = p;
    while (p < row.size() && isPart(row[p])) ++p;
    return p - from;
  };
  const auto isSpace = [](char c) { return c == ' '; };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (int section = 1; section <= 8; ++section) {
    const size_t start = p;
    skip(isSpace);
    if (p < row.size() && row[p] == '-') ++p;
    skip(isSpace);
    Require(skip(isDigit) >= 1, "a result cell has no integer digit");
    Require(p < row.size() && row[p++] == '.', "a result cell has no decimal point");
    Require(skip(isDigit) == 3, "a result cell has not three fraction digits");
    Require(p < row.size() && row[p++] == ' ', "a result cell does not end in a space");
    Require(p - start >= 12, "a result cell is narrower than 12 characters");
  }
  Require(p == row.size(), "a result row has more than eight cells");
}

static void CheckReport(const std::string& bytes, const RunOutcome& out, const FormTexts& form) {
  Require(out.Solution.Cases.size() == 5, "a written report does not hold five cases");
  const size_t unsolved = std::count_if(out.Solution.Cases.begin(), out.Solution.Cases.end(),
                                        [](const CaseSolution& c) { return !c.Solved; });
  Require(form.SurfaceLines.size() == unsolved, "not one window text per unsolved case");
  size_t lines = 0, resultRows = 0, noSolutionLines = 0;
  for (size_t begin = 0; begin < bytes.size();) {
    const size_t lf = bytes.find('\n', begin);
    Require(lf != std::string::npos, "the last line has no line end");
    Require(lf > begin && bytes[lf - 1] == '\r', "a line does not end in CR LF");
    const std::string_view line(bytes.data() + begin, lf - 1 - begin);
    Require(line.find('\r') == line.npos, "a line holds a CR of its own");
    begin = lf + 1;
    ++lines;
    if (line.starts_with("M ") || line.starts_with("N ") || line.starts_with("Q ")) {
      CheckResultRow(line);
      ++resultRows;
    }
    noSolutionLines += line == NoSolutionLine;
    if (lines != StudentLine) {
      Require(line.find("inf") == line.npos && line.find("nan") == line.npos,
              "the report prints a value that is not finite");
    }
  }
  Require(lines == 71 + unsolved, "the report has not 71 lines plus one per unsolved case");
  Require(resultRows == 15, "the report has not three result rows per case");
  Require(noSolutionLines == unsolved, "not one \"нет решения\" line per unsolved case");
}

// The combinations file of a written report: CR LF lines, no value that is not finite, and
// the table exactly when every case has a solution and every sum stays in range.
static void CheckCombinations(const std::string& bytes, const RunOutcome& out) {
  constexpr size_t CombinationsStudentLine = 4;
  size_t lines = 0;
  bool table = false, noTable = false;
  for (size_t begin = 0; begin < bytes.size();) {
    const size_t lf = bytes.find('\n', begin);
    Require(lf != std::string::npos && lf > begin && bytes[lf - 1] == '\r',
            "a combinations line does not end in CR LF");
    const std::string_view line(bytes.data() + begin, lf - 1 - begin);
    begin = lf + 1;
    if (++lines == CombinationsStudentLine) continue;
    Require(line.find("inf") == line.npos && line.find("nan") == line.npos,
            "the combinations file prints a value that is not finite");
    // "Расчетные усилия:", the heading of the governing forces that close every table
    table = table || line.starts_with(
                         "\xD0\xE0\xF1\xF7\xE5\xF2\xED\xFB\xE5 "
                         "\xF3\xF1\xE8\xEB\xE8\xFF:");
    noTable = noTable || line.starts_with("\xD2\xE0\xE1\xEB\xE8\xF6\xE0 ");  // "Таблица "
  }
  const bool solved = std::all_of(out.Solution.Cases.begin(), out.Solution.Cases.end(),
                                  [](const CaseSolution& c) { return c.Solved; });
  Require(table != noTable, "the combinations file has both or neither a table and its absence");
  Require(solved || noTable, "a table of combinations for a run without a solution");
}

// The trace of a written report: CR LF lines, and one "нет решения" line per unsolved case.
static void CheckTrace(const RunOutcome& out) {
  const std::string bytes = RenderTrace(out.Input, out.Solution, "");
  const size_t unsolved = std::count_if(out.Solution.Cases.begin(), out.Solution.Cases.end(),
                                        [](const CaseSolution& c) { return !c.Solved; });
  size_t noSolutionLines = 0;
  for (size_t begin = 0; begin < bytes.size();) {
    const size_t lf = bytes.find('\n', begin);
    Require(lf != std::string::npos, "the trace's last line has no line end");
    Require(lf > begin && bytes[lf - 1] == '\r', "a line of the trace does not end in CR LF");
    const std::string_view line(bytes.data() + begin, lf - 1 - begin);
    Require(line.find('\r') == line.npos, "a line of the trace holds a CR of its own");
    noSolutionLines += line == NoSolutionLine;
    begin = lf + 1;
  }
  Require(noSolutionLines == unsolved, "the trace has not one \"нет решения\" per unsolved case");
}

// One press over arbitrary texts in a fresh directory: it never crashes, always ends with a
// caption, and leaves either nothing or exactly one complete report.
// Whatever frame a written report holds, its cases' sheets of diagrams draw: the SVG is a whole
// document whose numbers are all finite. Drawing costs more than the run itself, so one input
// in four draws one case, both chosen by the input's length.
static void CheckDiagrams(const RunOutcome& out, std::size_t choice) {
  if (choice % 4 != 0) return;
  const std::size_t i = choice / 4 % out.Solution.Cases.size();
  const std::string svg = RenderSheetSvg(BuildCaseSheet(SourceOf(out.Input, out.Solution, i), ""));
  Require(svg.starts_with("<?xml") && svg.ends_with("</svg>\n"), "an SVG is not whole");
  // Attribute values hold the numbers; the texts may say anything the student typed.
  for (std::size_t at = svg.find("=\""); at != svg.npos; at = svg.find("=\"", at + 2)) {
    const std::string_view value(svg.data() + at + 2, svg.find('"', at + 2) - at - 2);
    Require(value.find("nan") == value.npos && value.find("inf") == value.npos,
            "an SVG holds a number that is not finite");
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FormTexts form = FormOf(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string dirName = (std::filesystem::temp_directory_path() / "karkas-fuzz-XXXXXX").native();
  Require(mkdtemp(dirName.data()) != nullptr, "no temporary directory");
  const std::filesystem::path dir = dirName;

  const FormTexts typed = form;
  const RunOutcome out = RunCalculation(form, dir);
  Require(!form.Label25.empty(), "the run ended without a caption");
  for (const NumberBox& box : NumberBoxes) {
    if (!HasDecimalComma(typed.Text[box.Box])) continue;
    Require(out.End == RunEnd::StoppedOnInput, "a run went on past a decimal comma");
    Require(form.Text[box.Box] == typed.Text[box.Box], "a box with a decimal comma lost its text");
  }

  std::vector<std::string> files;
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(dir)) {
    files.push_back(e.path().filename().native());
  }
  if (out.End == RunEnd::ReportWritten) {
    Require(files.size() == 1 && files[0] == out.FileName,
            "the directory does not hold exactly the report");
    Require(form.Label25 == std::string(SuccessMessage) + out.FileName,
            "a written report without the success message");
    std::ifstream file(dir / out.FileName, std::ios::binary);
    CheckReport(std::string(std::istreambuf_iterator<char>(file), {}), out, form);
    for (LoadCode code : {LoadCode::Snip1985, LoadCode::Sp2016})
      CheckCombinations(LayOutCombinations(out.Input, out.Solution, {.Code = code}, "").Bytes, out);
    CheckTrace(out);
    CheckDiagrams(out, size);
  } else {
    Require(files.empty(), "a run that wrote no report left a file");
    Require(!form.Label25.starts_with(SuccessMessage), "success message without a report");
  }
  std::filesystem::remove_all(dir);
  return 0;
}
