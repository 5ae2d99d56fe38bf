// The run without the disk: the whole chain from the frame's numbers to the report's bytes, and
// each stage of it alone, so that a slowdown shows where it is.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "tests/support/example_frame.h"
#include "loads/load_state.h"
#include "model/element_table.h"
#include "model/unit_states.h"
#include "solver/canonical_system.h"
#include "solver/equation_solver.h"
#include "solver/section_forces.h"
#include "ui/run/run.h"

static constexpr std::size_t CaseCount = LoadCasesInRunOrder.size();

// The whole press in memory: the run's own computation and report, without the file.
static ReportFile ComposeReport(const FrameInput& in) {
  ReportFile f;
  LayOutReport(in, SolveFrame(in), f);
  return f;
}

// Solving and layout are both inside the timed loop, which makes this the whole that
// bench_main.cpp divides each stage by.
static void WholeRunInMemory(benchmark::State& state) {
  const FrameInput in = ExampleFrame();
  for (auto _ : state) {
    ReportFile f = ComposeReport(in);
    benchmark::DoNotOptimize(f.Bytes.data());
    // Makes the compiler treat the report's bytes as read, so the writes into them cannot be
    // dropped.
    benchmark::ClobberMemory();
  }
  // Composes one more report after the loop, so taking its size adds nothing to the measured time.
  state.counters["report_bytes"] = static_cast<double>(ComposeReport(in).Bytes.size());
}

// Times the element table and the unit states together, since the second is built from the first.
static void StageModel(benchmark::State& state) {
  const FrameInput in = ExampleFrame();
  for (auto _ : state) {
    ElementTable table = BuildElementTable(in);
    UnitStates units = BuildUnitStates(in, table);
    benchmark::DoNotOptimize(table);
    benchmark::DoNotOptimize(units);
  }
}

static void StageLoadStates(benchmark::State& state) {
  const FrameInput in = ExampleFrame();
  const ElementTable table = BuildElementTable(in);
  // One LoadState serves every case and iteration, so its construction is not timed, while the
  // vector from BuildLoadLine is made anew each time and is.
  LoadState load;
  for (auto _ : state) {
    for (LoadCase c : LoadCasesInRunOrder) {
      std::vector<LineItem> line = BuildLoadLine(c, in);
      BuildLoadState(c, in, table, load);
      benchmark::DoNotOptimize(line.data());
      benchmark::DoNotOptimize(load);
    }
  }
}

static void StageSolve(benchmark::State& state) {
  const FrameInput in = ExampleFrame();
  const ElementTable table = BuildElementTable(in);
  const UnitStates units = BuildUnitStates(in, table);
  // The load states of all cases are prepared before the loop, which leaves only forming the
  // system, solving it and finding the section forces in the measured time.
  std::array<LoadState, CaseCount> loads;
  for (std::size_t k = 0; k < CaseCount; ++k)
    BuildLoadState(LoadCasesInRunOrder[k], in, table, loads[k]);
  CanonicalSystem system;
  Redundants x;
  for (auto _ : state) {
    for (const LoadState& load : loads) {
      FormCanonicalSystem(table, units, load, system);
      const bool solved = SolveCanonicalSystem(system, x);
      SectionForces forces = ComputeSectionForces(x, units, load);
      benchmark::DoNotOptimize(solved);
      benchmark::DoNotOptimize(forces);
    }
  }
}

// The frame is solved once beforehand, so only the layout is timed; a fresh ReportFile in each
// iteration matches what ComposeReport does.
static void StageReportFormatting(benchmark::State& state) {
  const FrameInput in = ExampleFrame();
  const FrameSolution solution = SolveFrame(in);
  for (auto _ : state) {
    ReportFile f;
    LayOutReport(in, solution, f);
    benchmark::DoNotOptimize(f.Bytes.data());
    benchmark::ClobberMemory();
  }
}

// PrintRatio in bench_main.cpp finds these benchmarks by function name and prints nothing for a
// name it lacks, so a rename here must be repeated there.
BENCHMARK(WholeRunInMemory);
BENCHMARK(StageModel);
BENCHMARK(StageLoadStates);
BENCHMARK(StageSolve);
BENCHMARK(StageReportFormatting);
