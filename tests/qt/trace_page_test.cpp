// The page "Ход расчета" of the results window, after presses of the real Form1 on the
// offscreen platform.
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "method_checks/trace_content.h"
#include "method_checks/trace_file.h"
#include "tests/report/iconv_1251.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/qt/form1_driver.h"
#include "ui/qt/form1.h"
#include "ui/qt/results_window.h"

// Checks that the trace page agrees with a trace computed apart from the window. Each test types a
// set of box texts into Form1, presses, and reads the page's widgets by object name. The expected
// text comes from running the same calculation again in the test and rendering its input and
// solution. One test then saves the trace and compares bytes, and another makes the save fail.
template <class T>
static T* Child(const ResultsWindow& results, const char* name) {
  return results.findChild<T*>(QString::fromLatin1(name));
}

// The trace that the run in this process computes for `texts`, as an independent decoder
// reads it, with "\n" line ends.
static QString TraceOf(FormTexts texts) {
  const RunOutcome outcome = RunCalculation(texts, std::filesystem::path("."));
  // A failed conversion gives an empty string. The first test also looks for a known sentence on
  // the page, so an empty page cannot pass as equal to it.
  const std::optional<std::string> utf8 =
      ConvertByIconv(RenderTrace(outcome.Input, outcome.Solution, ""), "CP1251", "UTF-8");
  return utf8 ? QString::fromStdString(*utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
              : QString();
}

// The name depends on boxes 1 and 2 alone, so a press that changes only Text12 has the same trace
// file name as the press before.
static QString TraceFileOf(const FormTexts& texts) {
  return QString::fromStdString(TraceFileName(texts.Text[1], texts.Text[2]));
}

// True means that a results window exists, not that this press wrote a report: after one good
// press, a refused one returns true as well.
static bool Press(Form1& form, const FormTexts& texts) {
  FillBoxes(form, texts);
  Click(form);
  return form.Results() != nullptr;
}

// Shows the form, waits until it has the keyboard, and presses with `texts` typed in.
static bool OpenAndPress(Form1& form, const FormTexts& texts) {
  form.show();
  return QTest::qWaitForWindowActive(&form) && Press(form, texts);
}

class TracePageTest : public ScratchDirectoryTest {
  Q_OBJECT

 private slots:
  void showsTheTraceOfEachPressWithoutWritingIt() {
    Form1 form;
    FormTexts texts = ExampleFrameTexts();
    QVERIFY(OpenAndPress(form, texts));
    const ResultsWindow& results = *form.Results();
    auto* tabs = Child<QTabWidget>(results, "");
    QVERIFY(tabs);
    int tab = 0;
    while (tab < tabs->count() && tabs->tabText(tab) != QStringLiteral("Ход расчета")) ++tab;
    // The search stops at count() when no tab has the title, so this must hold before widget(tab)
    // is used.
    QVERIFY(tab < tabs->count());
    const QPlainTextEdit* text = Child<QPlainTextEdit>(results, "TraceText");
    QVERIFY(tabs->widget(tab)->isAncestorOf(text));
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(QFontInfo(text->font()).fixedPitch());
    const QString first = text->toPlainText();
    QCOMPARE(first, TraceOf(texts));
    QVERIFY(first.contains(QStringLiteral("Универсальная проверка коэффициентов: выполнена")));
    QVERIFY(!QFile::exists(WorkDir->FilePath(TraceFileOf(texts))));

    // The next press shows its own trace.
    texts.Text[12] = "3.5";
    QVERIFY(Press(form, texts));
    // The pointer found before the second press is read again, so the press has to refill the same
    // widget, not replace it.
    QCOMPARE(text->toPlainText(), TraceOf(texts));
    QVERIFY(text->toPlainText() != first);
    QVERIFY(!QFile::exists(WorkDir->FilePath(TraceFileOf(texts))));
  }

  void saveWritesTheTraceBesideTheReport() {
    Form1 form;
    const FormTexts texts = ExampleFrameTexts();
    QVERIFY(OpenAndPress(form, texts));
    const ResultsWindow& results = *form.Results();
    auto* save = Child<QPushButton>(results, "SaveTrace");
    QCOMPARE(save->text(), QStringLiteral("Сохранить в файл"));
    const QString file = TraceFileOf(texts);
    QCOMPARE(Child<QLineEdit>(results, "TracePath")->toolTip(),
             QDir::current().absoluteFilePath(file));
    save->click();
    QCOMPARE(Child<QLabel>(results, "TraceStatus")->text(), "Сформирован файл " + file);
    FormTexts again = texts;
    const RunOutcome outcome = RunCalculation(again, std::filesystem::path("."));
    // Raw bytes are compared, so the encoding and the line ends count here, while TraceOf evens
    // out the line ends.
    QCOMPARE(ReadBytes(WorkDir->FilePath(file).toStdString()),
             RenderTrace(outcome.Input, outcome.Solution, ""));

    // A new press clears what the last save said.
    QVERIFY(Press(form, texts));
    QCOMPARE(Child<QLabel>(results, "TraceStatus")->text(), QString());
  }

  void saveThatFailsSaysWhyAndLeavesTheFolder() {
    Form1 form;
    const FormTexts texts = ExampleFrameTexts();
    // A folder with the trace's own name keeps a file of that name from being opened for writing.
    // It has to be there before the save.
    QVERIFY(QDir(WorkDir->FilePath(QString())).mkdir(TraceFileOf(texts)));  // a folder in the way
    QVERIFY(OpenAndPress(form, texts));
    const ResultsWindow& results = *form.Results();
    Child<QPushButton>(results, "SaveTrace")->click();
    QVERIFY(Child<QLabel>(results, "TraceStatus")
                ->text()
                .startsWith(QStringLiteral("Файл хода расчета не записан: ")));
    QVERIFY(QDir(WorkDir->FilePath(TraceFileOf(texts))).isEmpty());
    // The report is the only plain file left, so the failed save put no trace under another name.
    QCOMPARE(QDir(WorkDir->FilePath(QString())).entryList(QDir::Files),
             QStringList{QString::fromStdString(ReportFileName(texts.Text[1], texts.Text[2]))});
  }

 private:
};

QTEST_MAIN(TracePageTest)
#include "trace_page_test.moc"
