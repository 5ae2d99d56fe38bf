#pragma once

#include <QString>
#include <functional>
#include <string>

#include "ui/qt/results_page.h"

class QLabel;
class QLayout;
class QVBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// A results page that shows the text of a file made from the press, the full path it goes to,
// and a button that writes it there. The text is shown as soon as the press is; the file is
// written only when asked for. The pages «Сочетания» and «Ход расчета» are of this kind.
class FileSavingPage : public ResultsPage {
  Q_OBJECT

 public:
  // What the page shows of the description, and how the button writes it beside the report.
  using FileOfResults = FileContent ResultsContent::*;
  using SaveOfResults = std::function<SavedFile(const ResultsInput& press)>;

  // `caption` stands before the path; `name` names the page's controls: <name>Path,
  // Save<name>, <name>Status, <name>Text. The page asks for room for `columns` characters
  // of the text's lines and about a printed page of them.
  FileSavingPage(const QString& caption, const QString& name, int columns, FileOfResults file,
                 SaveOfResults save, QWidget* parent = nullptr);
  void ShowPress(const ResultsInput& press, const ResultsContent& content) override;
  QSize sizeHint() const override;

 protected:
  // Puts the page's own choices between the button and the text.
  void InsertChoices(QLayout* row);
  // Shows `file` in place of what the press's description holds, and clears what the last
  // save said: a choice on the page changed it.
  void ShowFile(const FileContent& file);
  void ShowStatus(const std::string& message);
  const ResultsInput* ShownPress() const { return Press; }

 private:
  void Save();

  const FileOfResults File;
  const SaveOfResults SaveFile;
  const ResultsInput* Press = nullptr;
  int Columns;
  QLineEdit* Path;
  QPushButton* SaveButton;
  QLabel* Status;  // what the last save did, until the next press
  QPlainTextEdit* Text;
  QVBoxLayout* Layout;
};
