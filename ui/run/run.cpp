#include "ui/run/run.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "report/case_blocks.h"
#include "report/report_tail.h"
#include "ui/run/box_input.h"
#include "files/pending_file.h"
#include "files/saved_file.h"

static constexpr std::string_view MissingDataMessage =
    "Расчет не выполнен, не все данные введены. Внимательно посмотрите заполяемые поля.";
static constexpr std::string_view OutOfRangeMessage =
    "Расчет не выполнен: числа слишком велики или слишком малы, значения выходят за пределы "
    "допустимого диапазона. Проверьте введенные данные.";
static constexpr std::string_view SuccessMessage = "Расчет успешно выполнен. Сформирован файл ";

std::string ReportFileName(std::string_view studentName, std::string_view groupName) {
  return StudentFileName("Статический расчет рамы", studentName, groupName, "txt");
}

InputEcho MakeInputEcho(const FrameInput& in) {
  return InputEcho{.Hl = in.Hl,
                   .Hu = in.Hu,
                   .L = in.L,
                   .bl = in.bl,
                   .bu = in.bu,
                   .Il = in.Il,
                   .Iu = in.Iu,
                   .Ig = in.Ig};
}

// "Some value is zero" rather than the product of all fifteen, which underflows to zero for
// tiny but present values. ReadLeadingNumber gives 0 for a number beyond the range of doubles,
// so every value that passes is finite.
static bool AnyInputIsZero(const FrameInput& in) {
  return std::any_of(NumberBoxes.begin(), NumberBoxes.end(),
                     [&](const NumberBox& box) { return in.*box.Field == 0; });
}

static bool AllFinite(std::span<const double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// A case stands when its equations as formed and the section forces it prints are finite: an
// overflowing coefficient would otherwise pass for a system without a pivot. Index 0 of every
// array is storage only.
static bool CaseFinite(const CaseSolution& r) {
  for (int i = 1; i <= r.Formed.RedundantCount; ++i)
    if (!AllFinite(std::span(r.Formed.G[i]).subspan(1))) return false;
  return AllFinite(std::span(r.Forces.M).subspan(1)) &&
         AllFinite(std::span(r.Forces.N).subspan(1)) && AllFinite(std::span(r.Forces.Q).subspan(1));
}

void LayOutReport(const FrameInput& in, const FrameSolution& solution, ReportFile& report) {
  // Room for a whole report (about 5 KB) at once: growing it step by step touched more fresh
  // memory than the run needs.
  report.Bytes.reserve(8192);
  WriteReportHead(report, in.StudentName, in.GroupName, MakeInputEcho(in));
  for (const CaseSolution& r : solution.Cases) {
    WriteLoadLine(report, BuildLoadLine(r.Case, in));
    if (!r.Solved) WriteNoSolution(report);
    WriteResultRows(report, r.Forces.M, r.Forces.N, r.Forces.Q);
  }
  WriteReportTail(report);
}

// The checks of a press: false, with the caption set, when the run stops on them.
static bool AcceptInputs(FormTexts& form, RunOutcome& outcome) {
  form.Label25.clear();
  if (!CheckName(form) || !CheckGroup(form)) return false;
  // The boxes are read and the empty ones marked first, so a single press shows every box
  // that wants a value; a decimal comma is the more particular message.
  const FrameInput in = ReadInputs(form);
  if (!CheckDecimalCommas(form)) return false;
  if (AnyInputIsZero(in)) {
    form.Label25 = MissingDataMessage;
    return false;
  }
  outcome.FileName = ReportFileName(in.StudentName, in.GroupName);
  outcome.Input = in;
  outcome.Notes = NoteFormSlips(form, in);
  return true;
}

// The computation of accepted inputs into `report`: false, with the caption set and nothing
// drawn on the window, when it is refused.
static bool ComputeAccepted(FormTexts& form, RunOutcome& outcome, ReportFile& report) {
  outcome.Solution = SolveFrame(outcome.Input);
  LayOutReport(outcome.Input, outcome.Solution, report);
  if (!std::all_of(outcome.Solution.Cases.begin(), outcome.Solution.Cases.end(), CaseFinite)) {
    form.Label25 = OutOfRangeMessage;
    return false;
  }
  // A case without a solution says so on the window too, as in the report.
  for (const CaseSolution& r : outcome.Solution.Cases)
    if (!r.Solved) form.SurfaceLines.emplace_back(NoSolutionText);
  return true;
}

RunOutcome RunCalculation(FormTexts& form, const std::filesystem::path& directory) {
  RunOutcome outcome;
  if (!AcceptInputs(form, outcome)) return outcome;
  PendingFile file;
  if (!OpenPendingFile(directory, outcome.FileName, file)) {
    form.Label25 = FileFailureMessage(file);
    outcome.End = RunEnd::FileNotWritten;
    return outcome;
  }
  ReportFile report;
  if (!ComputeAccepted(form, outcome, report)) {
    DiscardPendingFile(file);
    return outcome;
  }
  if (!CommitPendingFile(file, report.Bytes)) {
    form.Label25 = FileFailureMessage(file);
    outcome.End = RunEnd::FileNotWritten;
    return outcome;
  }
  form.Label25 = WithLateError(std::string(SuccessMessage) + outcome.FileName, file);
  outcome.End = RunEnd::ReportWritten;
  return outcome;
}

RunOutcome RunCalculationInMemory(FormTexts& form, ReportFile& report) {
  RunOutcome outcome;
  if (AcceptInputs(form, outcome) && ComputeAccepted(form, outcome, report))
    outcome.End = RunEnd::ReportWritten;
  return outcome;
}
