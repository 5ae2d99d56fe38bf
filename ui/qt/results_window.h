#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <vector>

#include "ui/qt/results_page.h"

class QLabel;
class QTabWidget;

// The window "Результаты расчета": the results of the last press that wrote its report, one
// tab per page. Form1 owns it and hands it every such press; it first opens where PlaceResults
// puts it, beside Form1 or over as few of its boxes as the screen allows, later where the
// student left it, and never takes the keyboard focus from Form1.
//
// What every page shows comes from one Qt-free description, ResultsContent
// (ui/results/results_content.h), made once per press. Adding a page is one local step:
//   1. add what it shows to ResultsContent and DescribeResults, from the press: the RunOutcome
//      (press.Outcome: inputs as read and the whole solution) and the directory the report was
//      written into (press.Directory);
//   2. write a ResultsPage subclass in files of its own beside this one (name_page.h/.cpp,
//      listed in ui/window/CMakeLists.txt) that shows its part and computes nothing itself; a
//      page that shows a file and saves it beside the report is a FileSavingPage;
//   3. add it with one AddPage line in the ResultsWindow constructor, in the order of the tabs.
class ResultsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ResultsWindow(QWidget* owner);

  // Shows `press` on every page, and opens the window if it is closed.
  void ShowPress(ResultsInput press);

  // The press on show and its description; every page was given these.
  const ResultsInput& Press() const { return Shown; }
  const ResultsContent& Content() const { return Described; }

 protected:
  bool event(QEvent* event) override;

 private:
  void AddPage(ResultsPage* page, const QString& title);
  void Open();

  QLabel* LinkWarning;  // above the tabs: on every page, where the links are not rigid
  QTabWidget* Tabs;
  std::vector<ResultsPage*> Pages;
  ResultsInput Shown;
  ResultsContent Described;  // refers into Shown
  bool Placed = false;         // it opened once: later openings keep the place the user left
  QElapsedTimer JustOpened;    // since the program opened it, for a platform that activates it
};
