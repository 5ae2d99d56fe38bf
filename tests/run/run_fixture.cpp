#include "run_fixture.h"

#include <stdlib.h>

#include <stdexcept>

#include "report/case_blocks.h"
#include "report/report_head.h"
#include "report/report_tail.h"

std::map<std::string, std::string> SnapshotDirectory(const std::filesystem::path& dir) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    entries[entry.path().lexically_relative(dir).string()] =
        entry.is_directory() ? "<dir>" : ReadBytes(entry.path());
  }
  return entries;
}

FormTexts ValidForm() {
  FormTexts form = InitialFormTexts();
  form.Text[1] = "Петров ПП";
  form.Text[2] = "3ПГ311";
  form.Text[6] = "10";    // Hl
  form.Text[7] = "8";     // Il
  form.Text[8] = "1";     // bl
  form.Text[3] = "4";     // Hu
  form.Text[4] = "2";     // Iu
  form.Text[5] = "0.5";   // bu
  form.Text[9] = "24";    // L
  form.Text[10] = "5";    // Ig
  form.Text[11] = "10";   // qr
  form.Text[12] = "2";    // qs
  form.Text[13] = "10";   // Fw
  form.Text[14] = "2.5";  // qw
  form.Text[15] = "100";  // Dmax
  form.Text[16] = "40";   // Dmin
  form.Text[17] = "5";    // T
  return form;
}

FrameInput ValidInput() {
  return FrameInput{.StudentName = "Петров ПП", .GroupName = "3ПГ311",
                    .Hl = 10, .Il = 8, .bl = 1, .Hu = 4, .Iu = 2, .bu = 0.5, .L = 24, .Ig = 5,
                    .qr = 10, .qs = 2, .Fw = 10, .qw = 2.5, .Dmax = 100, .Dmin = 40, .T = 5};
}

std::string AssembleReport(const FrameInput& in, const std::vector<CaseResult>& cases) {
  ReportFile f;
  WriteReportHead(f, in.StudentName, in.GroupName, MakeInputEcho(in));
  for (const CaseResult& r : cases) {
    WriteLoadLine(f, BuildLoadLine(r.Case, in));
    if (!r.Solved) WriteNoSolution(f);
    WriteResultRows(f, r.Forces.M, r.Forces.N, r.Forces.Q);
  }
  WriteReportTail(f);
  return f.Bytes;
}
