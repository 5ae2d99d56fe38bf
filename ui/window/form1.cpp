#include "ui/window/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <filesystem>
#include <system_error>

#include "ui/run/run.h"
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
  for (int i = 1; i < int(Texts.Text.size()); ++i)
    Texts.Text[i] = Controls.Text[i]->text().toStdString();
  const size_t drawn = Texts.SurfaceLines.size();

  // Without a working directory (it was removed under us) the path stays empty and the run
  // reports that it cannot create the report, instead of an exception ending the program.
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  RunOutcome outcome = RunCalculation(Texts, directory);

  // Only boxes the run rewrote are set, so the others keep their cursor and undo history.
  for (int i = 1; i < int(Texts.Text.size()); ++i) {
    const QString text = QString::fromStdString(Texts.Text[i]);
    if (text != Controls.Text[i]->text()) Controls.Text[i]->setText(text);
  }
  Controls.Label25->setText(QString::fromStdString(Texts.Label25));
  if (Texts.SurfaceLines.size() != drawn) update();

  // A press that wrote nothing leaves the results of the last one that did.
  if (outcome.End != RunEnd::ReportWritten) return;
  if (!ResultsView) ResultsView = new ResultsWindow(this);
  ResultsView->ShowPress({std::move(outcome), directory});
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
