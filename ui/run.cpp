/*
 * Carries one press from the window's texts to a report on disk. RunCalculation checks and reads
 * the inputs, opens a pending file, has ComputeReport build the whole report in memory, and
 * commits it only if the printed forces are finite. Each way out leaves its message in Label25 and
 * its kind in RunOutcome::End, which starts as StoppedOnInput and so needs setting only for the
 * other endings.
 */
#include "ui/run.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "model/element_table.h"
#include "model/unit_states.h"
#include "report/report_file.h"
#include "report/report_layout.h"
#include "ui/report_output.h"

static constexpr std::string_view MissingDataMessage =
    "Расчет не выполнен, не все данные введены. Внимательно посмотрите заполяемые поля.";
static constexpr std::string_view OutOfRangeMessage =
    "Расчет не выполнен: числа слишком велики или слишком малы, значения выходят за пределы "
    "допустимого диапазона. Проверьте введенные данные.";
static constexpr std::string_view SuccessMessage = "Расчет успешно выполнен. Сформирован файл ";

std::string ReportFileName(const FrameInput& in) {
  return "Статический расчет рамы " + in.StudentName + " гр " + in.GroupName + ".txt";
}

// The test is a plain function pointer, which the callers' lambdas convert to because they capture
// nothing.
static bool AnyInputIs(const FrameInput& in, bool (*test)(double)) {
  return std::any_of(NumberFields.begin(), NumberFields.end(),
                     [&](double FrameInput::*field) { return test(in.*field); });
}

static bool AllFinite(std::span<const double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The printed section forces; index 0 of each array is storage only.
static bool ForcesFinite(const SectionForces& f) {
  return AllFinite(std::span(f.M).subspan(1)) && AllFinite(std::span(f.N).subspan(1)) &&
         AllFinite(std::span(f.Q).subspan(1));
}

// The cases depend on their order, as `x` passes from one to the next; running them separately or
// reordering them could change the rows of a case without a solution.
std::vector<CaseResult> ComputeReport(const FrameInput& in, ReportFile& report,
                                      std::vector<std::string>& surfaceLines) {
  WriteReportHead(report, in.StudentName, in.GroupName,
                  InputEcho{.Hl = in.Hl, .Hu = in.Hu, .L = in.L, .bl = in.bl, .bu = in.bu,
                            .Il = in.Il, .Iu = in.Iu, .Ig = in.Ig});
  const ElementTable table = BuildElementTable(in);
  const UnitStates units = BuildUnitStates(in, table);
  Redundants x;  // zero for the first case; a failed solve leaves the last solved ones
  std::vector<CaseResult> cases;
  for (LoadCase c : LoadCasesInRunOrder) {
    WriteLoadLine(report, BuildLoadLine(c, in));
    LoadState load;
    BuildLoadState(c, in, table, load);
    CaseResult& r = cases.emplace_back();
    r.Case = c;
    FormCanonicalSystem(table, units, load, r.Formed);
    // The solver gets a copy, so r.Formed still holds the equations as formed.
    CanonicalSystem reduced = r.Formed;
    r.Solved = SolveCanonicalSystem(reduced, x);
    // A case without a solution does not end the loop: its forces are computed from the `x` at
    // hand and its rows follow the notice.
    if (!r.Solved) {
      WriteNoSolution(report);
      surfaceLines.emplace_back(NoSolutionText);
    }
    r.Used = x;
    r.Forces = ComputeSectionForces(x, units, load);
    WriteResultRows(report, r.Forces.M, r.Forces.N, r.Forces.Q);
  }
  WriteReportTail(report);
  return cases;
}

RunOutcome RunCalculation(FormTexts& form, const std::filesystem::path& directory) {
  RunOutcome outcome;
  form.Label25.clear();
  // The name is checked first and stops the run by itself, so a press deals with one placeholder
  // at a time and no number box has been read yet.
  if (!CheckName(form) || !CheckGroup(form)) return outcome;
  const FrameInput in = ReadInputs(form);
  // "Some value is zero" rather than the product of all fifteen, which underflows to zero for
  // tiny but present values.
  if (AnyInputIs(in, [](double v) { return v == 0; })) {
    form.Label25 = MissingDataMessage;
    return outcome;
  }
  // NaN is not equal to zero, so it passes the test above and is caught here.
  if (AnyInputIs(in, [](double v) { return !std::isfinite(v); })) {
    form.Label25 = OutOfRangeMessage;
    return outcome;
  }
  outcome.FileName = ReportFileName(in);

  PendingReport file;
  // Opened before the computation, so an unusable folder ends the run before any case is computed
  // or any surface line added.
  if (!OpenPendingReport(directory, outcome.FileName, file)) {
    form.Label25 = FileFailureMessage(file);
    outcome.End = RunEnd::FileNotWritten;
    return outcome;
  }
  ReportFile report;
  outcome.Cases = ComputeReport(in, report, form.SurfaceLines);
  // Finite inputs can still overflow on the way, as 1e200 squared does, so the results are tested
  // as well.
  if (!std::all_of(outcome.Cases.begin(), outcome.Cases.end(),
                   [](const CaseResult& r) { return ForcesFinite(r.Forces); })) {
    DiscardPendingReport(file);
    form.Label25 = OutOfRangeMessage;
    return outcome;
  }
  if (!CommitPendingReport(file, report.Bytes)) {
    // The message is built after the failed commit because that call records the reason in `file`.
    form.Label25 = FileFailureMessage(file);
    outcome.End = RunEnd::FileNotWritten;
    return outcome;
  }
  form.Label25 = std::string(SuccessMessage) + outcome.FileName;
  outcome.End = RunEnd::ReportWritten;
  return outcome;
}
