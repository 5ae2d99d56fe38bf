/*
 * Lists a directory into a map and builds a whole report in memory, so that tests can compare what
 * a run left on disk byte for byte.
 */
#include "run_fixture.h"

#include <stdlib.h>

#include <stdexcept>

#include "report/case_blocks.h"
#include "report/report_head.h"
#include "report/report_tail.h"
#include "files/utf8_path.h"

std::map<std::string, std::string> SnapshotDirectory(const std::filesystem::path& dir) {
  std::map<std::string, std::string> entries;
  // The map orders entries by path, so the order of iteration does not affect a comparison.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    entries[Utf8FromPath(entry.path().lexically_relative(dir))] =
        entry.is_directory() ? "<dir>" : ReadBytes(entry.path());
  }
  return entries;
}

std::string AssembleReport(const FrameInput& in, const std::vector<CaseSolution>& cases) {
  ReportFile f;
  WriteReportHead(f, in.StudentName, in.GroupName, MakeInputEcho(in));
  for (const CaseSolution& r : cases) {
    WriteLoadLine(f, BuildLoadLine(r.Case, in));
    // The notice comes before the result rows and does not replace them.
    if (!r.Solved) WriteNoSolution(f);
    WriteResultRows(f, r.Forces.M, r.Forces.N, r.Forces.Q);
  }
  WriteReportTail(f);
  return f.Bytes;
}
