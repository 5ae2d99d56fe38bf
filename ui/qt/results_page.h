#pragma once

#include <QWidget>

#include "ui/results/results_content.h"

// A page of the results window. It shows its part of the press's description and holds no
// results of its own.
class ResultsPage : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // Called after every press that wrote its report, whether the page is in view or not. The
  // window keeps `press` and `content` unchanged until the next call, so the page may keep
  // pointers to them.
  virtual void ShowPress(const ResultsInput& press, const ResultsContent& content) = 0;

  // The least size that shows what the page must show whole (a whole report line, a whole
  // frame with its labels at their floor); empty for a page that scrolls at any size.
  virtual QSize WholeSize() const { return {}; }
};
