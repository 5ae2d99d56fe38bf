// Runs the benchmarks, then prints how far each run is from its floor, measured in this process.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The console report as usual, plus the real time per iteration of every benchmark (the median
// when repetitions are asked for).
struct RecordingReporter : benchmark::ConsoleReporter {
  // Colours only for a terminal, so a saved run reads cleanly.
  RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  std::map<std::string, double> Nanoseconds;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration || median)
        Nanoseconds[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    }
  }
};

static void PrintRatio(const RecordingReporter& r, const char* what, const char* of,
                       const char* floor) {
  const auto a = r.Nanoseconds.find(of);
  const auto b = r.Nanoseconds.find(floor);
  if (a == r.Nanoseconds.end() || b == r.Nanoseconds.end()) return;
  std::printf("%-44s %8.2f  (%s / %s)\n", what, a->second / b->second, of, floor);
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nRatios to the floor (limit 2):\n");
  PrintRatio(reporter, "press with its file vs bare file work", "RunToDirectory", "FileWorkFloor");
  PrintRatio(reporter, "press with its file vs file work with fsync", "RunToDirectory",
             "DurableFileWorkFloor");
  PrintRatio(reporter, "computation and formatting vs bare file work", "WholeRunInMemory",
             "FileWorkFloor");
  std::printf("\nShares of the run in memory:\n");
  for (const char* stage : {"StageModel", "StageLoadStates", "StageSolve", "StageReportFormatting"})
    PrintRatio(reporter, stage, stage, "WholeRunInMemory");
  return 0;
}
