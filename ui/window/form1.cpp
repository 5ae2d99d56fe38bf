#include "ui/window/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <array>
#include <string>

#include "ui/form1_table/form1_press.h"
#include "ui/window/focus_mark.h"
#include "ui/window/form1_screen_fit.h"
#include "ui/window/results_window.h"

Form1::Form1(QWidget* parent)
    : QWidget(parent), Texts(InitialFormTexts()), Controls(BuildForm1(this, Texts)) {
  connect(Controls.Command1, &QPushButton::clicked, this, &Form1::PressCommand1);
  // Enter in any box presses the button, as a dialog's default button does; the cursor stays
  // in the box.
  for (int i = 1; i < int(Controls.Text.size()); ++i)
    connect(Controls.Text[i], &QLineEdit::returnPressed, Controls.Command1, &QPushButton::click);
  AddFocusMark(Controls.Command1);
  // The cursor starts in the name box with the placeholder selected: typing replaces it.
  // Tabbing into a box selects its text by itself.
  Controls.Text[1]->selectAll();
}

void Form1::PressCommand1() {
  std::array<std::string, 18> typed;
  for (int i = 1; i < int(typed.size()); ++i) typed[i] = Controls.Text[i]->text().toStdString();
  Form1Press press = RunPress(Texts, typed);
  for (int i : press.RewrittenBoxes) Controls.Text[i]->setText(QString::fromStdString(Texts.Text[i]));
  Controls.Label25->setText(QString::fromStdString(Texts.Label25));
  if (press.SurfaceChanged) update();

  // A press that wrote nothing leaves the results of the last one that did.
  if (press.Outcome.End != RunEnd::ReportWritten) return;
  if (!ResultsView) ResultsView = new ResultsWindow(this);
  ResultsView->ShowPress({std::move(press.Outcome), press.Directory});
}

// The surface lines are painted again on every paint event, so they outlast covering and
// repainting; the child controls are drawn over them.
void Form1::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.translate(-ScrolledBy(this));
  const QFontMetrics metrics(font());
  int baseline = metrics.ascent();
  for (const std::string& line : Texts.SurfaceLines) {
    painter.drawText(0, baseline, QString::fromStdString(line));
    baseline += metrics.lineSpacing();
  }
}

// The window fits the screen it opens on, once: shown again, it keeps its size.
void Form1::showEvent(QShowEvent* event) {
  if (!FittedToScreen) {
    FitForm1ToScreen(this);
    FittedToScreen = true;
  }
  QWidget::showEvent(event);
}
