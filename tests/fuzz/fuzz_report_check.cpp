// The check of a handed-in report and the drop of one onto Form1, over any bytes: a file is the
// program's report only where a press would have written it, and nothing raw from the file
// reaches a box or Label25.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "files/pending_file.h"
#include "fuzz_require.h"
#include "report/visible_text.h"
#include "report/windows_1251.h"
#include "ui/report_check/report_check.h"
#include "ui/report_check/report_drop.h"
#include "ui/run/box_input.h"
#include "ui/run/run.h"

// A real report to spoil, so that the fuzzer reaches past the first lines.
static const std::string& ExampleReport() {
  static const std::string report = [] {
    constexpr std::array<const char*, 15> values = {"10", "8", "1",  "4",   "2",   "0.5", "24", "5",
                                                    "10", "7", "10", "2.5", "100", "40",  "10"};
    FormTexts form = InitialFormTexts();
    form.Text[1] = "Петров ПП";
    form.Text[2] = "3ПГ311";
    for (std::size_t k = 0; k < NumberBoxes.size(); ++k) form.Text[NumberBoxes[k].Box] = values[k];
    ReportFile file;
    Require(RunCalculationInMemory(form, file).End == RunEnd::ReportWritten,
            "the example frame has no report");
    return file.Bytes;
  }();
  return report;
}

// The input as it is, or, where it begins with byte 1, the example report with the input's
// bytes after a two-byte offset written over it there (and beyond its end).
static std::string FileOf(std::string_view input) {
  if (input.size() < 3 || input[0] != '\x01') return std::string(input);
  std::string file = ExampleReport();
  const std::size_t at =
      (static_cast<unsigned char>(input[1]) | static_cast<unsigned char>(input[2]) << 8) %
      file.size();
  input.remove_prefix(3);
  file.resize(std::max(file.size(), at + input.size()));
  std::memcpy(file.data() + at, input.data(), input.size());
  return file;
}

static bool HoldsNoRawControl(std::string_view text) { return VisibleText(text) == text; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = FileOf(std::string_view(reinterpret_cast<const char*>(data), size));
  const RecoveredReport recovered = RecoverReport(file);
  const ReportComparison& c = recovered.Comparison;
  if (c.Verdict != ReportVerdict::NotAReport) {
    // What the check calls a report, a press would write: its name passes the press's rule
    // (a "?" stands for a letter outside the code page), and the run of its texts gives the
    // file itself where the check says it matches.
    std::string name = ReportFileName(recovered.Form.Text[1], recovered.Form.Text[2]);
    std::replace(name.begin(), name.end(), '?', '_');
    Require(!HasForbiddenFileNameCharacter(name), "a report under a name a press refuses");
    FormTexts again = recovered.Form;
    ReportFile report;
    Require(RunCalculationInMemory(again, report).End == RunEnd::ReportWritten,
            "the recovered texts do not compute");
    if (c.Verdict == ReportVerdict::Matches)
      Require(report.Bytes == file, "a match that is not byte for byte");
  } else {
    Require(!c.Reason.empty(), "a file refused without a reason");
  }

  FormTexts form = InitialFormTexts();
  form.Text[3] = "other work";
  const FormTexts before = form;
  FillFormFromReport(form, "dropped\x1b[2J.txt", file);
  Require(HoldsNoRawControl(form.Label25), "Label25 holds a raw control character");
  if (c.Verdict == ReportVerdict::NotAReport) {
    Require(form.Text == before.Text, "a file that is no report changed the boxes");
  } else {
    for (std::size_t box = 1; box < form.Text.size(); ++box)
      Require(HoldsNoRawControl(form.Text[box]) && IsWellFormedUtf8(form.Text[box]),
              "a box got a raw control character or bytes outside UTF-8");
  }
  return 0;
}
