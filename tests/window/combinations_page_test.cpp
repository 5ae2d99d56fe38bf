// The page "Сочетания" of the results window on the offscreen platform, after presses of the
// real Form1.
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

#include "combinations/combinations_file.h"
#include "tests/report/iconv_1251.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/window/form1_driver.h"
#include "ui/window/form1.h"
#include "ui/window/results_window.h"

// Presses a real Form1 and checks the results window's combinations page: its text, the path it
// offers, its save button and its status label. Each test takes the results window from the form
// after the press and finds the page's widgets by object name. The expected table is laid out
// afresh from the input and solution that the same window keeps for its press, so the page and the
// saved file are both held against those bytes. File names are relative, so the current directory
// decides where a save lands.
template <class T>
static T* Child(const ResultsWindow& results, const char* name) {
  return results.findChild<T*>(QString::fromLatin1(name));
}

// The file as an independent decoder reads it, with "\n" line ends.
static QString DecodedByIconv(const std::string& bytes) {
  // Failed decoding gives an empty string, which cannot equal a filled page, so it shows up as a
  // mismatch.
  const std::optional<std::string> utf8 = ConvertByIconv(bytes, "CP1251", "UTF-8");
  return utf8 ? QString::fromStdString(*utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
              : QString();
}

static const QString FileName = QStringLiteral("Расчетные сочетания Петров ПП гр 3ПГ311.txt");

class CombinationsPageTest : public ScratchDirectoryTest {
  Q_OBJECT

  // Presses with `texts` typed in; the results window of that press, or nothing.
  ResultsWindow* Press(Form1& form, const FormTexts& texts) {
    // The form is shown once; a second press on the same form goes straight to typing. The null
    // returned when activation fails is caught by the tests' QVERIFY(results).
    if (!form.isVisible()) {
      form.show();
      if (!QTest::qWaitForWindowActive(&form)) return nullptr;
    }
    FillBoxes(form, texts);
    Click(form);
    return form.Results();
  }

 private slots:
  void showsTheTableOfThePressAndWritesNothing() {
    Form1 form;
    ResultsWindow* results = Press(form, ExampleFrameTexts());
    QVERIFY(results);
    auto* tabs = results->findChild<QTabWidget*>();
    QPlainTextEdit* text = Child<QPlainTextEdit>(*results, "CombinationsText");
    QVERIFY(text);
    const int page = tabs->indexOf(text->parentWidget());
    // Rules out both -1, which indexOf gives for a widget that is no tab page, and 0, the first
    // tab.
    QVERIFY(page > 0);
    QCOMPARE(tabs->tabText(page), QStringLiteral("Сочетания"));
    QCOMPARE(text->toPlainText(), DecodedByIconv(LayOutCombinations(results->Press().Outcome.Input, results->Press().Outcome.Solution).Bytes));
    // The comparison above takes both sides from the same layout code, so a mistake there would
    // match itself; this literal row would not.
    QVERIFY(text->toPlainText().contains(
        QStringLiteral("   1     Nmax     1, 3, 5+            281.712    -220.325     -46.597 ")));
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(QFontInfo(text->font()).fixedPitch());
    QCOMPARE(Child<QLineEdit>(*results, "CombinationsPath")->text(),
             QDir::current().absoluteFilePath(FileName));
    QVERIFY(Child<QLabel>(*results, "CombinationsStatus")->text().isEmpty());
    QVERIFY2(!QFileInfo::exists(FileName), "a press writes the report only");
  }

  void theButtonSavesTheFileBesideTheReport() {
    Form1 form;
    ResultsWindow* results = Press(form, ExampleFrameTexts());
    QVERIFY(results);
    // The page is brought to the front first, since a simulated mouse click needs a visible
    // button.
    results->findChild<QTabWidget*>()->setCurrentWidget(
        Child<QPlainTextEdit>(*results, "CombinationsText")->parentWidget());
    QTest::mouseClick(Child<QPushButton>(*results, "SaveCombinations"), Qt::LeftButton);
    QCOMPARE(Child<QLabel>(*results, "CombinationsStatus")->text(),
             QStringLiteral("Сформирован файл ") + FileName);
    QCOMPARE(ReadBytes(FileName.toStdString()), LayOutCombinations(results->Press().Outcome.Input, results->Press().Outcome.Solution).Bytes);
    // The next press shows its own table and forgets what the last save did.
    FormTexts texts = ExampleFrameTexts();
    // One changed input is enough to make the second table differ from the saved one, which the
    // last check depends on.
    texts.Text[17] = "20";
    QCOMPARE(Press(form, texts), results);
    QVERIFY(Child<QLabel>(*results, "CombinationsStatus")->text().isEmpty());
    QCOMPARE(Child<QPlainTextEdit>(*results, "CombinationsText")->toPlainText(),
             DecodedByIconv(LayOutCombinations(results->Press().Outcome.Input, results->Press().Outcome.Solution).Bytes));
    QVERIFY2(ReadBytes(FileName.toStdString()) != LayOutCombinations(results->Press().Outcome.Input, results->Press().Outcome.Solution).Bytes,
             "the saved file is that of the earlier press");
  }

  void aFileThatCannotBeWrittenIsSaidSoAndNothingChanges() {
    Form1 form;
    ResultsWindow* results = Press(form, ExampleFrameTexts());
    QVERIFY(results);
    // Unlike withdrawn write permission, a directory of that name stops a privileged user as well.
    QVERIFY(QDir::current().mkdir(FileName));  // a folder in the file's way
    QPushButton* save = Child<QPushButton>(*results, "SaveCombinations");
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Space);
    const QString status = Child<QLabel>(*results, "CombinationsStatus")->text();
    QVERIFY2(status.startsWith(QStringLiteral("Файл сочетаний не записан: ")), qPrintable(status));
    QVERIFY(QFileInfo(FileName).isDir());
    // The folder is not counted under QDir::Files, and Hidden would reveal a leftover hidden file.
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden).size(), 1);  // the report
  }

  void aPressWithoutASolutionShowsWhyThereIsNoTable() {
    FormTexts texts = ExampleFrameTexts();
    // With these values all five load cases stay unsolved, which is why the expected text names
    // five loads.
    for (int box : {4, 7, 10}) texts.Text[box] = "1e12";
    texts.Text[5] = "0.999";
    Form1 form;
    ResultsWindow* results = Press(form, texts);
    QVERIFY(results);
    QVERIFY(Child<QPlainTextEdit>(*results, "CombinationsText")
                ->toPlainText()
                .endsWith(QStringLiteral("Таблица расчетных сочетаний не составлена: нет решения "
                                         "(собственный вес шатра, снеговая нагрузка, ветровая "
                                         "нагрузка, вертикальная крановая нагрузка, "
                                         "горизонтальная крановая нагрузка).\n")));
  }
};

// The Q_OBJECT class is declared in a .cpp, so moc's output is included after it.
QTEST_MAIN(CombinationsPageTest)
#include "combinations_page_test.moc"
