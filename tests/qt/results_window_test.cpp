// The results window on the offscreen platform, opened by presses of the real Form1.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "files/utf8_path.h"
#include "tests/report/iconv_1251.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/qt/form1_driver.h"
#include "ui/run/run.h"
#include "ui/run/version.h"
#include "ui/qt/file_text_view.h"
#include "ui/qt/form1.h"
#include "ui/qt/results_window.h"

static QPlainTextEdit* ReportText(const ResultsWindow& results) {
  return results.findChild<QPlainTextEdit*>(QStringLiteral("ReportText"));
}
static QString ReportPathShown(const ResultsWindow& results) {
  return results.findChild<QLineEdit*>(QStringLiteral("ReportPath"))->toolTip();
}

// The report file as an independent decoder reads it, with "\n" line ends.
static QString DecodedByIconv(const QString& file) {
  const std::optional<std::string> utf8 =
      ConvertByIconv(ReadBytes(file.toStdString()), "CP1251", "UTF-8");
  return utf8 ? QString::fromStdString(*utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
              : QString();
}

static QString ReportFileOf(const FormTexts& texts) {
  return QString::fromStdString(ReportFileName(texts.Text[1], texts.Text[2]));
}

// Shows the form and presses with the example frame typed in.
static bool OpenAndPressTheExample(Form1& form) {
  form.show();
  if (!QTest::qWaitForWindowActive(&form)) return false;
  FillBoxes(form, ExampleFrameTexts());
  Click(form);
  return form.Results() != nullptr;
}

// Lets the platform deliver what the press set going: showing, exposing, activating.
static void LetEventsSettle() { QTest::qWait(50); }

class ResultsWindowTest : public ScratchDirectoryTest {
  Q_OBJECT

 private slots:
  void opensOnlyAfterAPressThatWroteTheReport() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // The placeholders, a missing value and a name that cannot make a file name each stop
    // the press before a report is written.
    Click(form);
    FormTexts texts = ExampleFrameTexts();
    texts.Text[9].clear();
    FillBoxes(form, texts);
    Click(form);
    QCOMPARE(Box(form, 9)->text(), QString::fromUtf8(NoValueMark));
    texts = ExampleFrameTexts();
    texts.Text[1] = "Петров/ПП";
    FillBoxes(form, texts);
    Click(form);
    LetEventsSettle();
    QVERIFY(QDir::current().isEmpty());
    QVERIFY(!form.Results() || !form.Results()->isVisible());

    FillBoxes(form, ExampleFrameTexts());
    Click(form);
    QVERIFY(form.Results());
    ResultsWindow& results = *form.Results();
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    QVERIFY(results.isWindow());
    QCOMPARE(results.windowTitle(), QStringLiteral("Результаты расчета"));
    QCOMPARE(results.findChild<QTabWidget*>()->tabText(0), QStringLiteral("Отчет"));
    // The version and the commit stand on a line of their own under the tabs.
    const QLabel* version = results.findChild<QLabel*>(QStringLiteral("VersionLine"));
    QVERIFY(version && version->isVisible());
    QCOMPARE(version->text(), QString::fromStdString("karkas " + VersionText()));
    QVERIFY(version->geometry().top() > results.findChild<QTabWidget*>()->geometry().bottom());
    QCOMPARE(results.Press().Outcome.End, RunEnd::ReportWritten);
    QCOMPARE(results.Press().Outcome.Input.T, 10.0);
  }

  // The student presses with Enter in a box and goes on typing in that box.
  void keepsTheKeyboardOnForm1() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    FillBoxes(form, ExampleFrameTexts());
    Box(form, 17)->setFocus();
    QTest::keyClick(Box(form, 17), Qt::Key_Return);
    QVERIFY(form.Results());
    QVERIFY(QTest::qWaitForWindowExposed(form.Results()));
    LetEventsSettle();
    QCOMPARE(QApplication::activeWindow(), &form);
    QCOMPARE(QGuiApplication::focusWindow(), form.windowHandle());
    QCOMPARE(QApplication::focusWidget(), Box(form, 17));

    // Keys sent to the window the keyboard is on land in the box.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Backspace);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_5);
    QCOMPARE(Box(form, 17)->text(), QStringLiteral("15"));

    // A user's click on the results window later on does activate it.
    QTest::qWait(600);
    form.Results()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), form.Results());
  }

  void updatesOnEachReportAndOnlyThen() {
    Form1 form;
    QVERIFY(OpenAndPressTheExample(form));
    FormTexts texts = ExampleFrameTexts();
    const ResultsWindow& results = *form.Results();
    const QString file = ReportFileOf(texts);
    const QString first = DecodedByIconv(file);
    QCOMPARE(ReportText(results)->toPlainText(), first);

    // A new roof load and a new student: the page shows the new report, at its own path.
    texts.Text[1] = "Сидоров СС";
    texts.Text[11] = "12.5";
    FillBoxes(form, texts);
    Click(form);
    LetEventsSettle();
    const QString second = ReportFileOf(texts);
    QCOMPARE(results.Press().Outcome.Input.qr, 12.5);
    QCOMPARE(ReportText(results)->toPlainText(), DecodedByIconv(second));
    QCOMPARE(ReportPathShown(results), QDir::current().absoluteFilePath(second));
    QVERIFY(ReportText(results)->toPlainText() != first);

    // A refused press leaves the results as they were, under a line that says they are old.
    const auto* old = results.findChild<QLabel*>(QStringLiteral("OldResults"));
    QVERIFY(!old->isVisible());
    Box(form, 11)->setText(QStringLiteral("0"));
    Click(form);
    QCOMPARE(Label25(form), QStringLiteral("Расчет не выполнен, не все данные введены. "
                                           "Внимательно посмотрите заполяемые поля."));
    QVERIFY(results.isVisible());
    QCOMPARE(results.Press().Outcome.Input.qr, 12.5);
    QCOMPARE(ReportText(results)->toPlainText(), DecodedByIconv(second));
    QVERIFY(old->isVisible());
    QCOMPARE(old->text(), QStringLiteral("Показаны результаты предыдущего расчета (Статический "
                                         "расчет рамы Сидоров СС гр 3ПГ311.txt): последний "
                                         "расчет не выполнен — см. сообщение в окне"));
    QVERIFY(old->geometry().bottom() < results.findChild<QTabWidget*>()->geometry().top());
    Box(form, 11)->setText(QStringLiteral("12.5"));
    Click(form);
    LetEventsSettle();
    QVERIFY(!old->isVisible());
  }

  // Moments of inertia in cm^4: a line above the tabs, whichever page is shown, says the links
  // are not rigid and what to type; the example frame's press takes it away.
  void warnsAboveEveryPageWhereTheLinksAreNotRigid() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    FormTexts texts = ExampleFrameTexts();
    texts.Text[7] = "8000000";  // Il, Iu and Ig in Text7, Text4 and Text10
    texts.Text[4] = "2000000";
    texts.Text[10] = "5000000";
    FillBoxes(form, texts);
    Click(form);
    QVERIFY(form.Results() != nullptr);
    ResultsWindow& results = *form.Results();
    LetEventsSettle();
    const auto* warning = results.findChild<QLabel*>(QStringLiteral("LinkWarning"));
    QVERIFY(warning != nullptr);
    QVERIFY(warning->text().startsWith(QStringLiteral("Внимание: жесткие вставки и консоли")));
    QVERIFY(warning->text().endsWith(QStringLiteral(
        "Введите моменты инерции в м^4 или в относительных единицах, как в примере: 8, 2, 5.")));
    auto* tabs = results.findChild<QTabWidget*>();
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      QVERIFY(warning->isVisible());
      QVERIFY(warning->geometry().bottom() < tabs->geometry().top());
    }

    FillBoxes(form, ExampleFrameTexts());
    Click(form);
    LetEventsSettle();
    QVERIFY(!warning->isVisible());
  }

  // A slip in a box and a frame upper part wider than the lower: one line each above the
  // tabs, over the link warning's place; the report is the frame's as read. The example
  // frame's press takes them away.
  void notesTheSlipsAboveThePages() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    FormTexts texts = ExampleFrameTexts();
    texts.Text[9] = "24O";  // L
    texts.Text[5] = "1.5";  // bu
    FillBoxes(form, texts);
    Click(form);
    QVERIFY(form.Results() != nullptr);
    ResultsWindow& results = *form.Results();
    LetEventsSettle();
    const auto* notes = results.findChild<QLabel*>(QStringLiteral("Notes"));
    QVERIFY(notes != nullptr);
    QVERIFY(notes->isVisible());
    QCOMPARE(notes->text(),
             QStringLiteral("В поле L прочитано 24, остальное («O») отброшено\n"
                            "Верхняя часть колонны шире нижней: bu = 1.5 м, bl = 1 м"));
    QVERIFY(notes->geometry().bottom() < results.findChild<QTabWidget*>()->geometry().top());
    QCOMPARE(Label25(form), QStringLiteral("Расчет успешно выполнен. Сформирован файл "
                                           "Статический расчет рамы Петров ПП гр 3ПГ311.txt"));

    FillBoxes(form, ExampleFrameTexts());
    Click(form);
    LetEventsSettle();
    QVERIFY(!notes->isVisible());
  }

  void reopensAtTheNextReportAfterBeingClosed() {
    Form1 form;
    QVERIFY(OpenAndPressTheExample(form));
    FormTexts texts = ExampleFrameTexts();
    ResultsWindow* results = form.Results();
    QVERIFY(QTest::qWaitForWindowExposed(results));
    const QPoint place = results->pos();
    QVERIFY(results->close());
    QVERIFY(!results->isVisible());

    Box(form, 1)->setText(QString::fromUtf8(NamePlaceholder));
    Click(form);
    LetEventsSettle();
    QVERIFY(!results->isVisible());

    texts.Text[12] = "9";
    FillBoxes(form, texts);
    Box(form, 12)->setFocus();
    QTest::keyClick(Box(form, 12), Qt::Key_Enter);
    QCOMPARE(form.Results(), results);
    QVERIFY(QTest::qWaitForWindowExposed(results));
    LetEventsSettle();
    QCOMPARE(results->pos(), place);
    QCOMPARE(results->Press().Outcome.Input.qs, 9.0);
    QCOMPARE(QApplication::focusWidget(), Box(form, 12));
  }

  // Minimized, the window comes back with the next press that writes its report, and the
  // keyboard stays in the box that pressed; a refused press leaves it minimized.
  void comesBackFromMinimizedAtTheNextReport() {
    Form1 form;
    QVERIFY(OpenAndPressTheExample(form));
    ResultsWindow* results = form.Results();
    QVERIFY(QTest::qWaitForWindowExposed(results));
    results->showMinimized();
    LetEventsSettle();
    QVERIFY(results->isMinimized());
    FormTexts texts = ExampleFrameTexts();
    texts.Text[12] = "";
    FillBoxes(form, texts);
    Click(form);
    LetEventsSettle();
    QVERIFY(results->isMinimized());

    texts.Text[12] = "9";
    FillBoxes(form, texts);
    Box(form, 12)->setFocus();
    QTest::keyClick(Box(form, 12), Qt::Key_Enter);
    LetEventsSettle();
    QVERIFY(!results->isMinimized());
    QVERIFY(results->isVisible());
    QCOMPARE(results->Press().Outcome.Input.qs, 9.0);
    QCOMPARE(QApplication::focusWidget(), Box(form, 12));
  }

  void reportPageShowsTheFileAsWritten() {
    Form1 form;
    QVERIFY(OpenAndPressTheExample(form));
    const FormTexts texts = ExampleFrameTexts();
    ResultsWindow& results = *form.Results();
    QVERIFY(QTest::qWaitForWindowExposed(&results));

    const QString file = ReportFileOf(texts);
    QCOMPARE(ReportPathShown(results), QDir::current().absoluteFilePath(file));
    QPlainTextEdit* text = ReportText(results);
    const QString shown = text->toPlainText();
    QCOMPARE(shown, DecodedByIconv(file));
    QVERIFY(shown.contains(QStringLiteral("Нагрузка от собственного веса шатра (qс.в.= 10 кН/м)")));
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    const QFontInfo font(text->font());
    QVERIFY(font.fixedPitch());
    QVERIFY2(font.family().startsWith("Courier") || font.family() == "Liberation Mono",
             qPrintable(font.family()));

    // Selected with the keyboard and copied whole.
    QApplication::clipboard()->clear();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), shown);
    // Typing changes nothing.
    QTest::keyClick(text, Qt::Key_X);
    QTest::keyClick(text, Qt::Key_Delete);
    QCOMPARE(text->toPlainText(), shown);
  }

  // Closing Form1 ends the program, also while the results window is open.
  void closingForm1EndsTheProgram() {
    Form1 form;
    QVERIFY(OpenAndPressTheExample(form));
    QVERIFY(QTest::qWaitForWindowExposed(form.Results()));
    QTimer::singleShot(0, &form, [&] { form.close(); });
    QTimer goesOn;
    goesOn.setSingleShot(true);
    connect(&goesOn, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    goesOn.start(5000);
    QCOMPARE(QApplication::exec(), 0);
  }

  // On the 1920 x 1080 desktop the room beside Form1 is narrower than a report line: the
  // results window opens over Form1 at the size its pages ask for, a whole report line across,
  // clear of Label25, Command1 and the focused box; later the student's own places of both
  // are kept.
  void firstOpensReadableOverForm1AndThenKeepsTheStudentsPlaces() {
    Form1 form;
    QVERIFY(OpenAndPressTheExample(form));
    ResultsWindow* results = form.Results();
    QVERIFY(QTest::qWaitForWindowExposed(results));
    LetEventsSettle();
    const QRect screen = form.screen()->availableGeometry();
    QVERIFY(screen.contains(results->frameGeometry()));
    QCOMPARE(results->size(), results->sizeHint());
    const auto* report = results->findChild<QPlainTextEdit*>(QStringLiteral("ReportText"));
    QVERIFY(report->viewport()->width() >=
            report->fontMetrics().horizontalAdvance(QString(99, QLatin1Char('0'))));
    const std::vector<const QWidget*> kept = {form.findChild<QLabel*>("Label25"),
                                              form.findChild<QPushButton*>("Command1"),
                                              form.focusWidget()};
    for (const QWidget* control : kept) {
      const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
      QVERIFY2(!results->frameGeometry().intersects(onScreen), qPrintable(control->objectName()));
    }

    form.move(200, 100);
    results->move(900, 300);
    QVERIFY(results->close());
    Click(form);
    QVERIFY(QTest::qWaitForWindowExposed(results));
    LetEventsSettle();
    QCOMPARE(form.pos(), QPoint(200, 100));
    QCOMPARE(results->pos(), QPoint(900, 300));
  }

  // A path too long for its line ends with an ellipsis, whole in the tooltip, and whole in
  // the line while it has the focus, to be selected and copied.
  void longPathEndsWithAnEllipsis() {
    QWidget page;
    page.resize(400, 60);
    QLineEdit* line = MakePathLine(&page, QStringLiteral("Path"));
    auto* other = new QLineEdit(&page);
    other->move(0, 30);
    line->resize(300, 24);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    other->setFocus();
    const QString whole = QStringLiteral(
        "/home/student/Курсовой проект по металлическим конструкциям/"
        "Статический расчет рамы Петров ПП гр 3ПГ311.txt");
    ShowPath(line, PathFromUtf8(whole.toStdString()));
    QCOMPARE(line->toolTip(), whole);
    QVERIFY(line->text().endsWith(QChar(0x2026)));
    QVERIFY(whole.startsWith(line->text().chopped(1)));
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());

    line->setFocus();
    QTRY_COMPARE(line->text(), whole);
    other->setFocus();
    QTRY_VERIFY(line->text().endsWith(QChar(0x2026)));
    line->resize(1200, 24);
    QTRY_COMPARE(line->text(), whole);
  }

 private:
};

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
