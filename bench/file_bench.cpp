// A press that writes its report to disk, against the least any program must do to put the same
// bytes there without ever leaving a half report: create a temporary file, write, rename it over
// the report.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/example_frame.h"
#include "tests/support/scratch_directory.h"
#include "ui/run/run.h"

static void RunToDirectory(benchmark::State& state) {
  ScratchDirectory dir;
  // Valid texts pass the checks unchanged, so every press sees the same window.
  FormTexts form = ExampleFrameTexts();
  for (auto _ : state) {
    RunOutcome outcome = RunCalculation(form, dir.Path);
    if (outcome.End != RunEnd::ReportWritten) {
      state.SkipWithError("the run wrote no report");
      break;
    }
    benchmark::DoNotOptimize(outcome.Solution.Cases.data());
  }
}

static bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// With `durable` the file is also flushed to the disk before the rename, as the press does so that
// a crash leaves the old report or the new one.
static void CopyReportFile(benchmark::State& state, bool durable) {
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  const RunOutcome outcome = RunCalculation(form, dir.Path);
  const std::filesystem::path target = dir.Path / outcome.FileName;
  std::ifstream in(target, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (outcome.End != RunEnd::ReportWritten || bytes.empty()) {
    state.SkipWithError("the run wrote no report to copy");
    return;
  }
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  for (auto _ : state) {
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && WriteAll(fd, bytes) && (!durable || fsync(fd) == 0);
    if (fd >= 0) close(fd);
    if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) {
      state.SkipWithError("the file work failed");
      break;
    }
  }
  state.counters["report_bytes"] = static_cast<double>(bytes.size());
}

static void FileWorkFloor(benchmark::State& state) { CopyReportFile(state, false); }
static void DurableFileWorkFloor(benchmark::State& state) { CopyReportFile(state, true); }

BENCHMARK(RunToDirectory);
BENCHMARK(FileWorkFloor);
BENCHMARK(DurableFileWorkFloor);
