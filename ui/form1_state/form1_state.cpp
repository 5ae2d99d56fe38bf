/*
 * Carries a press of Command1 through the run and keeps its results for display. RunForm1Press
 * replaces state.Shown when a report was written, ContentOf describes that press on first demand,
 * and ChooseRules refreshes the pages already described. ContentOf and SaveOutputOf dereference
 * state.Shown, so the caller checks it first.
 */
#include "ui/form1_state/form1_state.h"

#include <filesystem>
#include <system_error>

Form1Press RunForm1Press(Form1State& state, const std::array<std::string, 18>& typed) {
  FormTexts& texts = state.Texts;
  for (int i = 1; i < int(texts.Text.size()); ++i) texts.Text[i] = typed[i];
  const std::size_t drawn = texts.SurfaceLines.size();
  // Without a working directory (it was removed under us) the path stays empty and the run
  // reports that it cannot create the report, instead of an exception ending the program.
  std::error_code error;
  std::filesystem::path directory = std::filesystem::current_path(error);
  RunOutcome outcome = RunCalculation(texts, directory);
  Form1Press press;
  // Read before `outcome` is moved into the new ShownPress below.
  press.End = outcome.End;
  for (int i = 1; i < int(texts.Text.size()); ++i)
    if (texts.Text[i] != typed[i]) press.RewrittenBoxes.push_back(i);
  press.SurfaceChanged = texts.SurfaceLines.size() != drawn;
  // The assignment destroys the previous ShownPress, so references obtained from ContentOf end
  // with it.
  if (press.End == RunEnd::ReportWritten)
    state.Shown =
        std::make_unique<ShownPress>(ResultsInput{std::move(outcome), std::move(directory)});
  // Stays false while no press has written a report, so OldResultsLine does not follow a null
  // Shown.
  state.ShownIsOld = state.Shown && press.End != RunEnd::ReportWritten;
  return press;
}

std::string OldResultsLine(const Form1State& state) {
  if (!state.ShownIsOld) return {};
  return "Показаны результаты предыдущего расчета (" + state.Shown->Input.Outcome.FileName +
         "): последний расчет не выполнен — см. сообщение в окне";
}

const ResultsContent& ContentOf(Form1State& state) {
  ShownPress& shown = *state.Shown;
  if (!shown.Content) shown.Content = DescribeResults(shown.Input, state.Rules);
  return *shown.Content;
}

std::string ChooseRules(Form1State& state, LoadCode code, std::string_view typedFactor) {
  state.TypedFactor = std::string(typedFactor);
  const std::string status = ChooseCombinationRules(state.Rules, code, typedFactor);
  // Without a description there is nothing to refresh: ContentOf makes it later by the rules then
  // in state.
  if (state.Shown && state.Shown->Content)
    for (std::size_t row = 0; row < OutputFiles.size(); ++row)
      if (OutputFiles[row].TakesRules)
        state.Shown->Content->Files[row] = DescribeOutput(state.Shown->Input, row, state.Rules);
  return status;
}

SavedFile SaveOutputOf(const Form1State& state, std::size_t row) {
  return SaveOutput(state.Shown->Input, row, state.Rules, state.TypedFactor);
}
