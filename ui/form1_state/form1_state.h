#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combinations/combination_search.h"
#include "ui/results/results_content.h"
#include "ui/run/form_texts.h"
#include "ui/run/run.h"

// Everything Form1 and its results window keep between presses, for every front end that shows
// them (the Qt and Win32 windows, the page): the form's texts, the results of the last press
// that wrote its report with what the results window shows of them, and the combination rules
// chosen on «Сочетания». A front end is its widgets and short adapters over this. No Qt.

// The last press that wrote its report, and its description. Never copied or moved: the
// description refers into the press it is kept with.
struct ShownPress {
  explicit ShownPress(ResultsInput input) : Input(std::move(input)) {}
  ShownPress(const ShownPress&) = delete;
  ShownPress& operator=(const ShownPress&) = delete;

  const ResultsInput Input;
  // Made when the results are first shown (ContentOf), so that a front end which shows the
  // report alone does no more than the run.
  std::optional<ResultsContent> Content;
};

struct Form1State {
  FormTexts Texts = InitialFormTexts();
  std::unique_ptr<ShownPress> Shown;  // none before the first press that wrote its report
  bool ShownIsOld = false;            // the last press wrote nothing: Shown is an earlier one
  CombinationRules Rules;             // the last choice accepted on «Сочетания»
  std::string TypedFactor = "1.1";    // gamma_f as the box on «Сочетания» holds it
};

// What a press of Command1 changed, for the front end to show.
struct Form1Press {
  // The boxes whose text the run changed: a view sets only these, so the others keep their
  // cursor and undo history.
  std::vector<int> RewrittenBoxes;
  bool SurfaceChanged = false;          // lines were drawn on the window's surface: repaint it
  RunEnd End = RunEnd::StoppedOnInput;  // ReportWritten: state.Shown holds this press now
};

// The window's press of Command1, the same in every front end: `typed[i]` is the text box i
// (1 to 17) shows, in UTF-8. The texts go into state.Texts, RunCalculation reads and updates
// them and writes the report into the working directory, and a press that wrote its report
// becomes the one shown; one that did not leaves the last one shown.
Form1Press RunForm1Press(Form1State& state, const std::array<std::string, 18>& typed);

// The line the results window (and the page) shows above the results while they are those of
// an earlier press: «Показаны результаты предыдущего расчета (<its report>): последний расчет
// не выполнен — см. сообщение в окне»; "" while they are the last press's.
std::string OldResultsLine(const Form1State& state);

// What the results window shows of state.Shown, which must be there; by the rules chosen.
const ResultsContent& ContentOf(Form1State& state);

// The choice on «Сочетания»: see ChooseCombinationRules. The pages that take the rules are
// described again by the rules accepted; returns the status to show, or "".
std::string ChooseRules(Form1State& state, LoadCode code, std::string_view typedFactor);

// «Сохранить в файл» of the page of `row` (a FileText row of OutputFiles) for state.Shown.
SavedFile SaveOutputOf(const Form1State& state, std::size_t row);
