// Renders Form1 after one press with a student's data into the first PNG file named on the
// command line, and the results window of that press at its opening size into the second.
// A third file gets the results window at the smallest size it allows. With --screen, the
// first file shows the whole screen Form1 opened on, the window in its place and its frame
// outlined. With --diagrams FILE, FILE gets the results window at its opening size on its page
// «Эпюры» with the moments of the roof's self-weight; --wind FILE the same page with the wind's,
// --crane FILE with the vertical crane loads'; --unsolved FILE the page after a second press,
// of a frame so stiff that no case has a solution. With --dialogs SAVE PRINT, those files get the page's dialogs «Сохранить…» and
// «Печать…» open, in Russian. The presses write their reports into the current directory: run
// it in a scratch one.
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <memory>

#include "ui/qt/diagrams_page.h"
#include "ui/qt/form1.h"
#include "ui/qt/qt_translation.h"
#include "ui/qt/results_window.h"

static bool Save(const QImage& shot, const char* file) {
  if (shot.save(QString::fromLocal8Bit(file))) return true;
  std::fprintf(stderr, "window_screenshot: cannot write %s\n", file);
  return false;
}

static bool Save(QWidget& window, const char* file) { return Save(window.grab().toImage(), file); }

// The screen's pixels, dark where no window is.
static QImage ScreenWith(QWidget& form) {
  const QScreen* screen = form.screen();
  const qreal ratio = screen->devicePixelRatio();
  QImage shot(screen->geometry().size() * ratio, QImage::Format_RGB32);
  shot.setDevicePixelRatio(ratio);
  shot.fill(QColor(60, 60, 60));
  QPainter painter(&shot);
  const QPoint origin = screen->geometry().topLeft();
  painter.fillRect(form.frameGeometry().translated(-origin), QColor(160, 160, 160));
  painter.drawPixmap(form.geometry().topLeft() - origin, form.grab());
  return shot;
}

// The results window at its opening size, on the page «Эпюры» with the moments of case
// `index` (in run order).
static bool SaveDiagrams(ResultsWindow& results, int index, const char* file) {
  results.findChild<QTabWidget*>()->setCurrentWidget(results.findChild<DiagramsPage*>());
  results.findChild<DiagramsPage*>()->ChooseCase(index);
  results.findChild<DiagramsPage*>()->ChooseDiagram(DiagramKind::M);
  results.resize(results.sizeHint());
  QApplication::processEvents();
  return Save(results, file);
}

static void Type(Form1& form, int box, const char* text) {
  form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(box))->setText(QString::fromUtf8(text));
}

// The page's two dialogs as they open, each grabbed once shown.
static bool SaveDialogs(ResultsWindow& results, const char* saveFile, const char* printFile) {
  auto* page = results.findChild<DiagramsPage*>();
  const std::unique_ptr<QFileDialog> save = page->MakeSaveDialog();
  save->show();
  QApplication::processEvents();
  if (!Save(*save, saveFile)) return false;
  save->hide();
  QPrinter printer;
  const std::unique_ptr<QPrintDialog> print = page->MakePrintDialog(printer);
  print->show();
  QApplication::processEvents();
  return Save(*print, printFile);
}

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QTranslator qtInRussian;
  InstallRussianQtTranslation(app, qtInRussian);
  const bool wholeScreen = argc > 1 && std::strcmp(argv[1], "--screen") == 0;
  if (wholeScreen) {
    --argc;
    ++argv;
  }
  const char* diagrams = nullptr;
  const char* wind = nullptr;
  const char* crane = nullptr;
  const char* unsolved = nullptr;
  for (const auto& [option, file] :
       {std::pair{"--diagrams", &diagrams}, std::pair{"--wind", &wind},
        std::pair{"--crane", &crane}, std::pair{"--unsolved", &unsolved}}) {
    if (argc > 2 && std::strcmp(argv[1], option) == 0) {
      *file = argv[2];
      argc -= 2;
      argv += 2;
    }
  }
  const char* dialogs[2] = {};
  if (argc > 3 && std::strcmp(argv[1], "--dialogs") == 0) {
    dialogs[0] = argv[2];
    dialogs[1] = argv[3];
    argc -= 3;
    argv += 3;
  }
  if (argc < 2 || argc > 4) {
    std::fputs(
        "usage: window_screenshot [--screen] [--diagrams DIAGRAMS.png] [--wind WIND.png]\n"
        "                         [--crane CRANE.png] [--unsolved UNSOLVED.png]\n"
        "                         [--dialogs SAVE.png PRINT.png]\n"
        "                         FORM1.png\n"
        "                         [RESULTS.png [RESULTS_SMALLEST.png]]\n",
        stderr);
    return 2;
  }
  Form1 form;
  // The README's example frame. Box number and text: name, group, then Text3 .. Text17.
  const std::pair<int, const char*> texts[] = {
      {1, "Петров ПП"}, {2, "3ПГ311"}, {3, "4"},    {4, "2"},   {5, "0.5"}, {6, "10"},
      {7, "8"},         {8, "1"},      {9, "24"},   {10, "5"},  {11, "10"}, {12, "7"},
      {13, "10"},       {14, "2.5"},   {15, "100"}, {16, "40"}, {17, "10"},
  };
  for (const auto& [box, text] : texts) Type(form, box, text);
  form.show();
  form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  if (!(wholeScreen ? Save(ScreenWith(form), argv[1]) : Save(form, argv[1]))) return 1;

  ResultsWindow* results = form.Results();
  if (argc < 3 && !diagrams && !wind && !crane && !unsolved && !dialogs[0]) return 0;
  if (!results) {
    std::fputs("window_screenshot: the sample press opened no results window\n", stderr);
    return 1;
  }
  if (diagrams && !SaveDiagrams(*results, 0, diagrams)) return 1;
  if (wind && !SaveDiagrams(*results, 2, wind)) return 1;
  if (crane && !SaveDiagrams(*results, 3, crane)) return 1;
  if (dialogs[0] && !SaveDialogs(*results, dialogs[0], dialogs[1])) return 1;
  if (argc >= 3) {
    results->findChild<QTabWidget*>()->setCurrentIndex(0);
    // The offscreen screen is smaller than a desktop's: show the size the window asks for.
    results->resize(results->sizeHint());
    // Its layout and scroll bars settle in the event loop after a resize.
    QApplication::processEvents();
    if (!Save(*results, argv[2])) return 1;
    if (argc >= 4) {
      results->resize(results->minimumSize());
      QApplication::processEvents();
      if (!Save(*results, argv[3])) return 1;
    }
  }
  if (!unsolved) return 0;
  // Members so stiff and a step so narrow that no coefficient reaches the pivot threshold.
  for (int box : {4, 7, 10}) Type(form, box, "1e12");
  Type(form, 5, "0.999");
  form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  return SaveDiagrams(*results, 0, unsolved) ? 0 : 1;
}
