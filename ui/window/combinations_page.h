#pragma once

#include "ui/window/results_page.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The page "Сочетания": the left column's table of design forces and their combinations for
// the press, as its file holds it, and a button that writes that file beside the report. The
// table is shown as soon as the press is; the file is written only when asked for.
class CombinationsPage : public ResultsPage {
  Q_OBJECT

 public:
  explicit CombinationsPage(QWidget* parent = nullptr);
  void ShowPress(const PressResults& press) override;
  // Room for the table's widest lines and about a printed page of them.
  QSize sizeHint() const override;

 private:
  void Save();

  const PressResults* Press = nullptr;
  QLineEdit* Path;
  QPushButton* SaveButton;
  QLabel* Status;  // what the last save did
  QPlainTextEdit* Text;
};
