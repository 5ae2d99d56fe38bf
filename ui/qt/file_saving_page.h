#pragma once

#include <cstddef>
#include <string>

#include "ui/form1_state/form1_state.h"
#include "ui/qt/results_page.h"

class QLabel;
class QLayout;
class QVBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// A results page that shows the text of a file made from the press, the full path it goes to,
// and a button that writes it there: the page of a FileText row of OutputFiles. The text is
// shown as soon as the press is; the file is written only when asked for. The pages
// «Сочетания» and «Ход расчета» are of this kind.
class FileSavingPage : public ResultsPage {
  Q_OBJECT

 public:
  // The page of row `row`: its caption stands before the path, its name names the page's
  // controls (<Name>Path, Save<Name>, <Name>Status, <Name>Text). The button saves the file of
  // `state`'s last press, by the rules chosen.
  FileSavingPage(std::size_t row, Form1State& state, QWidget* parent = nullptr);
  void ShowPress(const ResultsInput& press, const ResultsContent& content) override;
  QSize sizeHint() const override;

 protected:
  // Puts the page's own choices between the button and the text.
  void InsertChoices(QLayout* row);
  // Shows `file` in place of what the press's description holds, and clears what the last
  // save said: a choice on the page changed it.
  void ShowFile(const FileContent& file);
  void ShowStatus(const std::string& message);
  const std::size_t Row;
  Form1State& State;

 private:
  void Save();

  QLineEdit* Path;
  QPushButton* SaveButton;
  QLabel* Status;  // what the last save did, until the next press
  QPlainTextEdit* Text;
  QVBoxLayout* Layout;
};
