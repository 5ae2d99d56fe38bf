// A press with the results window open, from the click on Command1 until the diagrams of the
// results window have been painted again, against the press alone (the run writing its
// report, without any window); and the first press, which opens the results window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "tests/support/example_frame.h"
#include "ui/run/run.h"
#include "ui/qt/diagrams_page.h"
#include "ui/qt/form1.h"
#include "ui/qt/results_window.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int Count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Count;
    return false;
  }
};

void Type(Form1& form, const FormTexts& texts) {
  for (int i = 1; i < int(texts.Text.size()); ++i)
    form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i))
        ->setText(QString::fromStdString(texts.Text[i]));
}

void Press(Form1& form) { form.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }

// Lets the window system deliver everything the press set going, until `view` has painted.
bool AwaitPaint(const PaintCounter& counter, int before) {
  for (int round = 0; round < 100 && counter.Count == before; ++round)
    QApplication::processEvents();
  return counter.Count > before;
}

void PressAlone(benchmark::State& state) {
  const QTemporaryDir dir;
  const FormTexts texts = ExampleFrameTexts();
  for (auto _ : state) {
    FormTexts form = texts;
    const RunOutcome outcome = RunCalculation(form, dir.path().toStdString());
    benchmark::DoNotOptimize(outcome.End);
  }
}

// The results window open on its diagrams: each iteration is one more press of Command1.
void PressUntilDiagramsRepainted(benchmark::State& state) {
  Form1 form;
  form.show();
  Type(form, ExampleFrameTexts());
  Press(form);
  ResultsWindow* results = form.Results();
  if (!results) {
    state.SkipWithError("the press opened no results window");
    return;
  }
  DiagramsPage* page = results->findChild<DiagramsPage*>();
  results->findChild<QTabWidget*>()->setCurrentWidget(page);
  PaintCounter counter;
  page->findChild<DiagramView*>()->installEventFilter(&counter);
  QApplication::processEvents();
  for (auto _ : state) {
    const int before = counter.Count;
    Press(form);
    if (!AwaitPaint(counter, before)) {
      state.SkipWithError("the diagrams were not painted again");
      return;
    }
  }
}

// The first press of a program: the results window is made, placed, shown and painted.
void FirstPressOpensResults(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<Form1>();
    form->show();
    Type(*form, ExampleFrameTexts());
    QApplication::processEvents();
    state.ResumeTiming();
    Press(*form);
    ResultsWindow* results = form->Results();
    if (!results) {
      state.SkipWithError("the press opened no results window");
      return;
    }
    while (!results->isVisible() || results->visibleRegion().isEmpty())
      QApplication::processEvents();
    QApplication::processEvents();
    state.PauseTiming();
    form.reset();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(PressAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(PressUntilDiagramsRepainted)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPressOpensResults)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Presses write their reports into the working directory: a scratch one of our own.
  const QTemporaryDir work;
  std::filesystem::current_path(work.path().toStdString());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path("/");
  return 0;
}
