#pragma once

#include <QWidget>
#include <filesystem>

#include "ui/run/run.h"

// One press that wrote its report, as every page of the results window receives it.
struct PressResults {
  RunOutcome Outcome;               // End is ReportWritten: inputs as read, model, all five cases
  std::filesystem::path Directory;  // where the report was written
};

// The report file of the press: its directory joined with its file name.
std::filesystem::path ReportPath(const PressResults& press);

// A page of the results window. It shows what Qt-free code computes from the press and
// holds no results of its own.
class ResultsPage : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // Called after every press that wrote its report, whether the page is in view or not. The
  // window keeps `press` unchanged until the next call, so the page may keep a pointer to it.
  virtual void ShowPress(const PressResults& press) = 0;
};
