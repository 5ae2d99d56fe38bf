#pragma once

#include <QString>
#include <string>

#include "ui/window/results_page.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// A results page that shows the text of a file made from the press, the full path it goes to,
// and a button that writes it there. The text is shown as soon as the press is; the file is
// written only when asked for. A page of this kind says, through Qt-free code, what its file
// is called, what it holds and how it is written.
class FileSavingPage : public ResultsPage {
  Q_OBJECT

 public:
  // `caption` stands before the path; `name` names the page's controls: <name>Path,
  // Save<name>, <name>Status, <name>Text. The page asks for room for `columns` characters
  // of the text's lines and about a printed page of them.
  FileSavingPage(const QString& caption, const QString& name, int columns, QWidget* parent);
  void ShowPress(const PressResults& press) override;
  QSize sizeHint() const override;

 protected:
  // The file's name (UTF-8, without the directory), its text as a reader sees it (UTF-8, "\n"
  // line ends), and its writing beside the report, which returns what to tell the user.
  virtual std::string FileName(const PressResults& press) const = 0;
  virtual std::string FileText(const PressResults& press) const = 0;
  virtual std::string SaveFile(const PressResults& press) const = 0;

 private:
  void Save();

  const PressResults* Press = nullptr;
  int Columns;
  QLineEdit* Path;
  QPushButton* SaveButton;
  QLabel* Status;  // what the last save did, until the next press
  QPlainTextEdit* Text;
};
