#include "ui/qt/form1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <array>
#include <string>

#include "files/utf8_path.h"
#include "ui/report_check/report_drop.h"
#include "ui/form1_state/form1_state.h"
#include "ui/qt/focus_mark.h"
#include "ui/qt/form1_screen_fit.h"
#include "ui/qt/guide_window.h"
#include "ui/qt/results_window.h"

Form1::Form1(QWidget* parent) : QWidget(parent), Controls(BuildForm1(this, State.Texts)) {
  connect(Controls.Command1, &QPushButton::clicked, this, &Form1::Command1Clicked);
  // Enter in any box presses the button, as a dialog's default button does; the cursor stays
  // in the box.
  for (int i = 1; i < int(Controls.Text.size()); ++i)
    connect(Controls.Text[i], &QLineEdit::returnPressed, Controls.Command1, &QPushButton::click);
  AddFocusMark(Controls.Command1);
  AddGuideKey(this);
  setAcceptDrops(true);
  for (int i = 1; i < int(Controls.Text.size()); ++i) Controls.Text[i]->installEventFilter(this);
  // The cursor starts in the name box with the placeholder selected: typing replaces it.
  // Tabbing into a box selects its text by itself.
  Controls.Text[1]->selectAll();
}

void Form1::Command1Clicked() {
  std::array<std::string, 18> typed;
  for (int i = 1; i < int(typed.size()); ++i) typed[i] = Controls.Text[i]->text().toStdString();
  const Form1Press press = RunForm1Press(State, typed);
  for (int i : press.RewrittenBoxes)
    Controls.Text[i]->setText(QString::fromStdString(State.Texts.Text[i]));
  Controls.Label25->setText(QString::fromStdString(State.Texts.Label25));
  if (press.SurfaceChanged) update();

  // A press that wrote nothing leaves the results of the last one that did, saying so.
  if (press.End != RunEnd::ReportWritten) {
    if (ResultsView) ResultsView->ShowOldResults();
    return;
  }
  if (!ResultsView) ResultsView = new ResultsWindow(this, State);
  ResultsView->ShowPress();
}

// Only boxes whose text the report changed are set, so the others keep their cursor and undo
// history.
void Form1::DropReport(const QString& file) {
  for (int i = 1; i < int(State.Texts.Text.size()); ++i)
    State.Texts.Text[i] = Controls.Text[i]->text().toStdString();
  FillFormFromReportFile(State.Texts, PathFromUtf8(file.toStdString()));
  for (int i = 1; i < int(State.Texts.Text.size()); ++i) {
    const QString text = QString::fromStdString(State.Texts.Text[i]);
    if (text != Controls.Text[i]->text()) Controls.Text[i]->setText(text);
  }
  Controls.Label25->setText(QString::fromStdString(State.Texts.Label25));
}

// The first local file a drag carries, or "".
static QString DraggedFile(const QMimeData* data) {
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event) {
  const QString file = DraggedFile(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  DropReport(file);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  auto* box = static_cast<QLineEdit*>(watched);
  switch (event->type()) {
    // A file dragged over a box is for the window, not the path's text for the box.
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (DraggedFile(drop->mimeData()).isEmpty()) break;
      drop->acceptProposedAction();
      if (event->type() == QEvent::Drop) DropReport(DraggedFile(drop->mimeData()));
      return true;
    }
    // Once the box has handled the click (placed the caret, or dropped a selection the click
    // fell on), a click that left nothing selected selects the whole text.
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        QMetaObject::invokeMethod(
            box,
            [box] {
              if (!box->hasSelectedText() && SelectsWholeOnClick(box->text().toStdString()))
                box->selectAll();
            },
            Qt::QueuedConnection);
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// The surface lines are painted again on every paint event, so they outlast covering and
// repainting; the child controls are drawn over them.
void Form1::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.translate(-ScrolledBy(this));
  const QFontMetrics metrics(font());
  int baseline = metrics.ascent();
  for (const std::string& line : State.Texts.SurfaceLines) {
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
