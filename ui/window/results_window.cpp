#include "ui/window/results_window.h"

#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/window/combinations_page.h"
#include "ui/window/diagrams_page.h"
#include "ui/window/file_saving_page.h"
#include "ui/window/report_page.h"
#include "ui/window/results_placement.h"

// The smallest window still shows the path, the tabs and a few lines.
static const QSize MinimumSize(420, 300);

// A platform that activates every window it maps (the offscreen one does, some window
// managers ignore the request not to) hands the focus back to the owner within this time;
// an activation later than that is the user's own click.
static constexpr qint64 ActivationGraceMs = 500;

ResultsWindow::ResultsWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("ResultsWindow"));
  setWindowTitle(QStringLiteral("Результаты расчета"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setMinimumSize(MinimumSize);

  LinkWarning = new QLabel(this);
  LinkWarning->setObjectName(QStringLiteral("LinkWarning"));
  LinkWarning->setTextFormat(Qt::PlainText);
  LinkWarning->setWordWrap(true);
  LinkWarning->setTextInteractionFlags(Qt::TextSelectableByMouse);
  LinkWarning->setStyleSheet(QStringLiteral(
      "QLabel { color: #8a1c00; background: #fff4d6; border: 1px solid #e0b050; padding: 4px; }"));
  LinkWarning->hide();
  Tabs = new QTabWidget(this);
  Tabs->setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LinkWarning);
  layout->addWidget(Tabs);

  AddPage(new ReportPage, QStringLiteral("Отчет"));
  AddPage(new DiagramsPage, QStringLiteral("Эпюры"));
  AddPage(new CombinationsPage, QStringLiteral("Сочетания"));
  // The trace's widest lines (its equations) have about 100 columns.
  AddPage(new FileSavingPage(QStringLiteral("Файл хода расчета:"), QStringLiteral("Trace"), 102,
                             &ResultsContent::Trace, SaveTraceOf),
          QStringLiteral("Ход расчета"));
}

void ResultsWindow::AddPage(ResultsPage* page, const QString& title) {
  Tabs->addTab(page, title);
  Pages.push_back(page);
}

void ResultsWindow::ShowPress(PressResults press) {
  Shown = std::move(press);
  Described = DescribeResults(Shown);
  LinkWarning->setText(QString::fromStdString(Described.LinkWarning));
  LinkWarning->setVisible(!Described.LinkWarning.empty());
  for (ResultsPage* page : Pages) page->ShowPress(Shown, Described);
  if (!isVisible()) Open();
}

void ResultsWindow::Open() {
  if (!Placed) {
    QWidget* owner = parentWidget();
    // Before it is first shown the window has no frame: the owner's stands for it.
    const QSize frame = owner->frameGeometry().size() - owner->size();
    const QRect place = PlaceBeside(owner->frameGeometry(), sizeHint() + frame,
                                    MinimumSize + frame, owner->screen()->availableGeometry());
    move(place.topLeft());
    resize(place.size() - frame);
    Placed = true;
  }
  JustOpened.start();
  show();
}

bool ResultsWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && JustOpened.isValid()) {
    const bool ours = JustOpened.elapsed() < ActivationGraceMs;
    JustOpened.invalidate();
    if (ours) parentWidget()->activateWindow();
  }
  return QWidget::event(event);
}
