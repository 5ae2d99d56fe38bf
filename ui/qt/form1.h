#pragma once

#include <QWidget>

#include "ui/form1_state/form1_state.h"
#include "ui/qt/form1_layout.h"

class ResultsWindow;

// The input window: its widgets over the Qt-free Form1State. A press hands the boxes to
// RunForm1Press and shows what it changed; the results window shows the state's last results.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

  // What the window holds between presses, including the lines drawn on its surface.
  const FormTexts& Record() const { return State.Texts; }
  // The results window, once a press has written a report; null before that.
  ResultsWindow* Results() const { return ResultsView; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A report file dropped anywhere on the window, its boxes included, fills the boxes from
  // it; a click into a box that is there to be typed over selects its text.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Command1Clicked();
  void DropReport(const QString& file);

  Form1State State;
  Form1Controls Controls;
  ResultsWindow* ResultsView = nullptr;  // a child window: it closes with Form1
  bool FittedToScreen = false;
};
