#include "ui/qt/results_window.h"

#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/results/results_placement.h"
#include "ui/qt/combinations_page.h"
#include "ui/qt/diagrams_page.h"
#include "ui/qt/file_saving_page.h"
#include "ui/qt/form1_layout.h"
#include "ui/qt/guide_window.h"
#include "ui/qt/report_page.h"
#include "ui/run/version.h"

static const QSize MinimumSize(ResultsMinimumSize.Width, ResultsMinimumSize.Height);

// A platform that activates every window it maps (the offscreen one does, some window
// managers ignore the request not to) hands the focus back to the owner within this time;
// an activation later than that is the user's own click.
static constexpr qint64 ActivationGraceMs = 500;

// The page of row `row`, of the kind its file is shown by.
static ResultsPage* MakePage(std::size_t row, Form1State& state) {
  switch (OutputFiles[row].Shows) {
    case OutputPage::Report:
      return new ReportPage;
    case OutputPage::CaseSheets:
      return new DiagramsPage;
    case OutputPage::FileText:
      break;
  }
  if (OutputFiles[row].TakesRules) return new CombinationsPage(row, state);
  return new FileSavingPage(row, state);
}

// A line above the tabs, hidden while it has no text.
static QLabel* MakeBanner(QWidget* parent, const QString& name, const QString& style) {
  auto* banner = new QLabel(parent);
  banner->setObjectName(name);
  banner->setTextFormat(Qt::PlainText);
  banner->setWordWrap(true);
  banner->setTextInteractionFlags(Qt::TextSelectableByMouse);
  banner->setStyleSheet(QStringLiteral("QLabel { %1 padding: 4px; }").arg(style));
  banner->hide();
  return banner;
}

static void ShowBanner(QLabel* banner, const std::string& text) {
  banner->setText(QString::fromStdString(text));
  banner->setVisible(!text.empty());
}

ResultsWindow::ResultsWindow(QWidget* owner, Form1State& state)
    : QWidget(owner, Qt::Window), State(state) {
  setObjectName(QStringLiteral("ResultsWindow"));
  setWindowTitle(QStringLiteral("Результаты расчета"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setMinimumSize(MinimumSize);

  // That the results are an earlier press's; one line for each slip the press noted in the
  // student's texts or proportions; the links that are not rigid.
  OldResults = MakeBanner(this, QStringLiteral("OldResults"),
                          QStringLiteral("color: #8a0000; background: #f4e4e4; "
                                         "border: 1px solid #c08080; font-weight: bold;"));
  Notes = MakeBanner(this, QStringLiteral("Notes"),
                     QStringLiteral("color: #1a3a6a; background: #e8f0fc; "
                                    "border: 1px solid #9ab4dc;"));
  LinkWarning = MakeBanner(this, QStringLiteral("LinkWarning"),
                           QStringLiteral("color: #8a1c00; background: #fff4d6; "
                                          "border: 1px solid #e0b050;"));
  Tabs = new QTabWidget(this);
  Tabs->setFocusPolicy(Qt::ClickFocus);
  // Which program made these numbers, for a student asked by the teacher.
  auto* version = new QLabel(QStringLiteral("karkas ") + QString::fromStdString(VersionText()));
  version->setObjectName(QStringLiteral("VersionLine"));
  version->setTextFormat(Qt::PlainText);
  version->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(OldResults);
  layout->addWidget(Notes);
  layout->addWidget(LinkWarning);
  layout->addWidget(Tabs);
  layout->addWidget(version);
  AddGuideKey(this);

  for (std::size_t row = 0; row < OutputFiles.size(); ++row) {
    const std::string_view title = OutputFiles[row].Page;
    AddPage(MakePage(row, state), QString::fromUtf8(title.data(), qsizetype(title.size())));
  }
}

void ResultsWindow::AddPage(ResultsPage* page, const QString& title) {
  Tabs->addTab(page, title);
  Pages.push_back(page);
}

void ResultsWindow::ShowPress() {
  const ResultsContent& content = ContentOf(State);
  ShowOldResults();
  ShowBanner(Notes, content.Notes);
  ShowBanner(LinkWarning, content.LinkWarning);
  for (ResultsPage* page : Pages) page->ShowPress(State.Shown->Input, content);
  if (!isVisible()) {
    Open();
  } else if (isMinimized()) {
    // Back from the task bar, the keyboard left in Form1.
    JustOpened.start();
    setWindowState(windowState() & ~Qt::WindowMinimized);
  }
}

void ResultsWindow::ShowOldResults() { ShowBanner(OldResults, OldResultsLine(State)); }

static ScreenRect ToScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// A control of the owner relative to the top-left corner of the owner's frame.
static ScreenRect InOwnersFrame(const QWidget* control, const QWidget* owner) {
  return ToScreenRect(QRect(control->mapToGlobal(QPoint(0, 0)) - owner->frameGeometry().topLeft(),
                            control->size()));
}

// The pages' largest whole size, with what the window puts around a page.
QSize ResultsWindow::WholeSize() const {
  QSize page, whole;
  for (const ResultsPage* p : Pages) {
    page = page.expandedTo(p->sizeHint());
    whole = whole.expandedTo(p->WholeSize());
  }
  return (whole + sizeHint() - page).expandedTo(MinimumSize);
}

void ResultsWindow::Open() {
  if (!Placed) {
    QWidget* owner = parentWidget();
    // Before it is first shown the window has no frame: the owner's stands for it.
    const QSize frame = owner->frameGeometry().size() - owner->size();
    ResultsRoom room;
    room.Screen = ToScreenRect(owner->screen()->availableGeometry());
    room.Form1 = ToScreenRect(owner->frameGeometry());
    for (const ControlSpec& entry : Form1Table) {
      const QWidget* control = FindControl(owner, entry);
      if (!control) continue;
      if (entry.Kind == ControlKind::TextBox && entry.Box >= 3)
        room.NumberBoxes.push_back(InOwnersFrame(control, owner));
      if (entry.Name == "Label25" || entry.Name == "Command1")
        room.Uncovered.push_back(InOwnersFrame(control, owner));
    }
    if (const QWidget* focused = owner->focusWidget())
      room.Uncovered.push_back(InOwnersFrame(focused, owner));
    const QSize preferred = sizeHint() + frame, minimum = WholeSize() + frame;
    room.Preferred = {preferred.width(), preferred.height()};
    room.Minimum = {minimum.width(), minimum.height()};
    const ResultsPlace place = PlaceResults(room);
    if (!(place.Form1 == room.Form1)) owner->move(place.Form1.Left, place.Form1.Top);
    move(place.Results.Left, place.Results.Top);
    resize(QSize(place.Results.Width, place.Results.Height) - frame);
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
