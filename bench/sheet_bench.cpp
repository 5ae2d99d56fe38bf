// The files beside the report, in memory: the five SVG sheets of a run, whole and their text
// alone, and the trace and the table of combinations.
#include <benchmark/benchmark.h>

#include "combinations/combinations_file.h"
#include "diagrams/diagram_files.h"
#include "diagrams/sheet_svg.h"
#include "method_checks/trace_content.h"
#include "solver/frame_solution.h"
#include "tests/support/example_frame.h"

// Drawing and text of all five sheets, as --diagrams makes them.
static void FiveSheetsSvg(benchmark::State& state) {
  const FrameInput in = ExampleFrame();
  const FrameSolution solution = SolveFrame(in);
  for (auto _ : state)
    for (std::size_t i = 0; i < solution.Cases.size(); ++i) {
      std::string svg = RenderSheetSvg(BuildCaseSheet(SourceOf(in, solution, i), ""));
      benchmark::DoNotOptimize(svg.data());
    }
}

// The SVG text alone, from sheets already drawn: mostly numbers.
static void FiveSheetsSvgText(benchmark::State& state) {
  const FrameInput in = ExampleFrame();
  const FrameSolution solution = SolveFrame(in);
  std::vector<CaseSheet> sheets;
  for (std::size_t i = 0; i < solution.Cases.size(); ++i)
    sheets.push_back(BuildCaseSheet(SourceOf(in, solution, i), ""));
  for (auto _ : state)
    for (const CaseSheet& sheet : sheets) {
      std::string svg = RenderSheetSvg(sheet);
      benchmark::DoNotOptimize(svg.data());
    }
}

static void CombinationsFileText(benchmark::State& state) {
  const FrameInput in = ExampleFrame();
  const FrameSolution solution = SolveFrame(in);
  for (auto _ : state) {
    ReportFile f = LayOutCombinations(in, solution, CombinationRules{}, "");
    benchmark::DoNotOptimize(f.Bytes.data());
  }
}

static void TraceFileText(benchmark::State& state) {
  const FrameInput in = ExampleFrame();
  const FrameSolution solution = SolveFrame(in);
  for (auto _ : state) {
    std::string trace = RenderTrace(in, solution, "");
    benchmark::DoNotOptimize(trace.data());
  }
}

BENCHMARK(FiveSheetsSvg);
BENCHMARK(FiveSheetsSvgText);
BENCHMARK(CombinationsFileText);
BENCHMARK(TraceFileText);
