#pragma once

#include "ui/qt/results_page.h"

class QLineEdit;
class QPlainTextEdit;

// The page "Отчет": the report file as written, in a fixed-pitch font, with its full path
// above it. Both are read-only, selectable and copyable.
class ReportPage : public ResultsPage {
  Q_OBJECT

 public:
  explicit ReportPage(QWidget* parent = nullptr);
  void ShowPress(const ResultsInput& press, const ResultsContent& content) override;
  // Room for whole report lines and about a printed page of them.
  QSize sizeHint() const override;
  QSize WholeSize() const override;

 private:
  QLineEdit* Path;
  QPlainTextEdit* Text;
};
