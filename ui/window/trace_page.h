#pragma once

#include "ui/window/results_page.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The page "Ход расчета": the course of the press's calculation with the checks of the force
// method, as the trace file holds it, and a button that writes that file beside the report.
// The trace is shown as soon as the press is; the file is written only when asked for.
class TracePage : public ResultsPage {
  Q_OBJECT

 public:
  explicit TracePage(QWidget* parent = nullptr);
  void ShowPress(const PressResults& press) override;
  // Room for the trace's widest lines and about a printed page of them.
  QSize sizeHint() const override;

 private:
  void Save();

  const PressResults* Press = nullptr;
  QLineEdit* Path;
  QPushButton* SaveButton;
  QLabel* Status;  // what the last save did, until the next press
  QPlainTextEdit* Text;
};
