#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <vector>

#include "ui/form1_state/form1_state.h"
#include "ui/qt/results_page.h"

class QLabel;
class QTabWidget;

// The window "Результаты расчета": the results of the last press that wrote its report, one
// tab per row of OutputFiles. Form1 owns it and shows it every such press of its Form1State,
// whose results and rules the window shows and changes; it first opens where PlaceResults
// puts it, beside Form1 or over as few of its boxes as the screen allows, later where the
// student left it, and never takes the keyboard focus from Form1.
//
// What every page shows comes from one Qt-free description, ResultsContent
// (ui/results/results_content.h), made once per press. A file written beside the report is one
// row of OutputFiles (ui/results/output_files.h) with its writer: its page here is a
// FileSavingPage made from the row. A page of another kind is a ResultsPage subclass in files
// of its own beside this one, made in MakePage for its row's OutputPage.
class ResultsWindow : public QWidget {
  Q_OBJECT

 public:
  // `state` outlives the window: Form1 owns both.
  ResultsWindow(QWidget* owner, Form1State& state);

  // Shows the state's last press on every page, and opens the window if it is closed.
  void ShowPress();
  // After a press that wrote nothing: the line above the pages that says the results are old.
  void ShowOldResults();

  // The press on show and its description; every page was given these.
  const ResultsInput& Press() const { return State.Shown->Input; }
  const ResultsContent& Content() const { return *State.Shown->Content; }

 protected:
  bool event(QEvent* event) override;

 private:
  void AddPage(ResultsPage* page, const QString& title);
  // The least size that shows a whole report line and a whole frame.
  QSize WholeSize() const;
  void Open();

  QLabel* OldResults;   // above the tabs: the results are an earlier press's
  QLabel* Notes;        // above the tabs: the press's notes on the student's slips
  QLabel* LinkWarning;  // above the tabs: on every page, where the links are not rigid
  QTabWidget* Tabs;
  std::vector<ResultsPage*> Pages;
  Form1State& State;
  bool Placed = false;       // it opened once: later openings keep the place the user left
  QElapsedTimer JustOpened;  // since the program opened it, for a platform that activates it
};
