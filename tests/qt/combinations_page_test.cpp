// The page "Сочетания" of the results window on the offscreen platform, after presses of the
// real Form1.
#include <QComboBox>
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
#include "tests/qt/form1_driver.h"
#include "ui/qt/form1.h"
#include "ui/qt/results_window.h"

// The lookup goes through all descendants and gives null unless both the type and the object name
// match, so the names used in the tests must be those the window sets.
template <class T>
static T* Child(const ResultsWindow& results, const char* name) {
  return results.findChild<T*>(QString::fromLatin1(name));
}

// The file as an independent decoder reads it, with "\n" line ends.
static QString DecodedByIconv(const std::string& bytes) {
  // A failed conversion ends as an empty string, so a comparison with a page that shows a table
  // fails instead of passing unnoticed.
  const std::optional<std::string> utf8 = ConvertByIconv(bytes, "CP1251", "UTF-8");
  return utf8 ? QString::fromStdString(*utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
              : QString();
}

// The file of the press shown by `results`, by `rules`, and its text as the page shows it.
static std::string FileBytes(const ResultsWindow& results, const CombinationRules& rules) {
  // The bytes are laid out afresh from the input and solution stored with the press, so after
  // another press the same call describes the newer one.
  const RunOutcome& outcome = results.Press().Outcome;
  return LayOutCombinations(outcome.Input, outcome.Solution, rules, "").Bytes;
}

static QString ShownText(const ResultsWindow& results, const CombinationRules& rules) {
  return DecodedByIconv(FileBytes(results, rules));
}

// A relative name: it resolves against the working directory, which is a fresh one for each test.
static const QString FileName = QStringLiteral("Расчетные сочетания Петров ПП гр 3ПГ311.txt");

// The inherited init() and cleanup() run around each test function. Each test keeps its Form1 as a
// local, so the window is gone before cleanup() removes the directory it worked in.
class CombinationsPageTest : public ScratchDirectoryTest {
  Q_OBJECT

  // Presses with `texts` typed in; the results window of that press, or nothing.
  ResultsWindow* Press(Form1& form, const FormTexts& texts) {
    // Only the first press shows the form; later ones reuse it. Keyboard focus needs an active
    // window, and a null result lets the caller's QVERIFY report that activation failed.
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
    // indexOf gives -1 for a widget that is not a tab page, so "> 0" rejects that as well as the
    // first tab.
    const int page = tabs->indexOf(text->parentWidget());
    QVERIFY(page > 0);
    QCOMPARE(tabs->tabText(page), QStringLiteral("Сочетания"));
    QCOMPARE(text->toPlainText(), ShownText(*results, {}));
    // ShownText gets its table from LayOutCombinations, so an error there could pass the
    // comparison above; this literal row, spaces included, pins the numbers independently.
    QVERIFY(text->toPlainText().contains(QStringLiteral(
        "  Nmax, +M  1, 3, 5+                            281.712    -220.325     -46.597 ")));
    QCOMPARE(Child<QComboBox>(*results, "CombinationsCode")->currentText(),
             QStringLiteral("СНиП 2.01.07-85"));
    QCOMPARE(Child<QLineEdit>(*results, "CombinationsRoofLoadFactor")->text(),
             QStringLiteral("1.1"));
    // The columns are aligned with spaces, so they hold only without wrapping and in a fixed-pitch
    // font. QFontInfo tells of the font really in use, not the one asked for.
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(QFontInfo(text->font()).fixedPitch());
    QCOMPARE(Child<QLineEdit>(*results, "CombinationsPath")->toolTip(),
             QDir::current().absoluteFilePath(FileName));
    QVERIFY(Child<QLabel>(*results, "CombinationsStatus")->text().isEmpty());
    QVERIFY2(!QFileInfo::exists(FileName), "a press writes the report only");
  }

  void theButtonSavesTheFileBesideTheReport() {
    Form1 form;
    ResultsWindow* results = Press(form, ExampleFrameTexts());
    QVERIFY(results);
    results->findChild<QTabWidget*>()->setCurrentWidget(
        Child<QPlainTextEdit>(*results, "CombinationsText")->parentWidget());
    QTest::mouseClick(Child<QPushButton>(*results, "SaveCombinations"), Qt::LeftButton);
    QCOMPARE(Child<QLabel>(*results, "CombinationsStatus")->text(),
             QStringLiteral("Сформирован файл ") + FileName);
    // Comparing bytes rather than decoded text also covers the encoding and the line ends.
    QCOMPARE(ReadBytes(FileName.toStdString()), FileBytes(*results, {}));
    // The next press shows its own table and forgets what the last save did.
    FormTexts texts = ExampleFrameTexts();
    // The index is the box number, so this is Text17. The changed value makes the second table
    // differ from the first, which the last check of this test depends on.
    texts.Text[17] = "20";
    QCOMPARE(Press(form, texts), results);
    QVERIFY(Child<QLabel>(*results, "CombinationsStatus")->text().isEmpty());
    QCOMPARE(Child<QPlainTextEdit>(*results, "CombinationsText")->toPlainText(),
             ShownText(*results, {}));
    QVERIFY2(ReadBytes(FileName.toStdString()) != FileBytes(*results, {}),
             "the saved file is that of the earlier press");
  }

  void aFileThatCannotBeWrittenIsSaidSoAndNothingChanges() {
    Form1 form;
    ResultsWindow* results = Press(form, ExampleFrameTexts());
    QVERIFY(results);
    QVERIFY(QDir::current().mkdir(FileName));  // a folder in the file's way
    QPushButton* save = Child<QPushButton>(*results, "SaveCombinations");
    save->setFocus();
    // Space presses the focused button, so this save goes by the keyboard where the other tests
    // click.
    QTest::keyClick(save, Qt::Key_Space);
    const QString status = Child<QLabel>(*results, "CombinationsStatus")->text();
    QVERIFY2(status.startsWith(QStringLiteral("Файл сочетаний не записан: ")), qPrintable(status));
    QVERIFY(QFileInfo(FileName).isDir());
    // The folder is not counted under QDir::Files, while QDir::Hidden brings in a hidden temporary
    // file left behind, so a count of 1 leaves room for the report alone.
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden).size(), 1);  // the report
  }

  void theCodeAndGammaFChangeTheTextAndTheFile() {
    Form1 form;
    ResultsWindow* results = Press(form, ExampleFrameTexts());
    QVERIFY(results);
    auto* code = Child<QComboBox>(*results, "CombinationsCode");
    auto* gammaF = Child<QLineEdit>(*results, "CombinationsRoofLoadFactor");
    auto* text = Child<QPlainTextEdit>(*results, "CombinationsText");
    auto* status = Child<QLabel>(*results, "CombinationsStatus");
    // findText gives -1 for a missing entry, which would clear the selection and make the
    // comparison with the chosen rules fail.
    code->setCurrentIndex(code->findText(QStringLiteral("СП 20.13330.2016")));
    gammaF->selectAll();
    // Typing over the selection passes through "1" and "1." before "1.2"; only the final state is
    // checked.
    QTest::keyClicks(gammaF, "1.2");
    const CombinationRules chosen = {.Code = LoadCode::Sp2016, .RoofLoadFactor = 1.2};
    QCOMPARE(text->toPlainText(), ShownText(*results, chosen));
    QVERIFY(status->text().isEmpty());
    // A comma is refused (pasted in whole): the text stays that of 1.2, and the file is not
    // written.
    gammaF->setText(QStringLiteral("1,3"));
    QVERIFY2(status->text().startsWith(
                 QStringLiteral("Текст не обновлен: коэффициент надежности gamma_f \"1,3\"")),
             qPrintable(status->text()));
    QCOMPARE(text->toPlainText(), ShownText(*results, chosen));
    QTest::mouseClick(Child<QPushButton>(*results, "SaveCombinations"), Qt::LeftButton);
    // The save replaces the "not updated" message with its own refusal; it does not fall back on
    // the 1.2 still shown in the text.
    QVERIFY2(status->text().startsWith(QStringLiteral("Файл сочетаний не записан: коэффициент")),
             qPrintable(status->text()));
    QVERIFY(!QFileInfo::exists(FileName));
    // Set right, the choice holds for the file and for the next press.
    gammaF->selectAll();
    QTest::keyClicks(gammaF, "1.2");
    QTest::mouseClick(Child<QPushButton>(*results, "SaveCombinations"), Qt::LeftButton);
    QCOMPARE(ReadBytes(FileName.toStdString()), FileBytes(*results, chosen));
    FormTexts texts = ExampleFrameTexts();
    texts.Text[17] = "20";
    QCOMPARE(Press(form, texts), results);
    // The new press brings new input, but the code and the factor stay as chosen: the expected
    // text still uses Sp2016 and 1.2, not the defaults.
    QCOMPARE(text->toPlainText(), ShownText(*results, chosen));
  }

  void aPressWithoutASolutionShowsWhyThereIsNoTable() {
    FormTexts texts = ExampleFrameTexts();
    // Very stiff members in boxes 4, 7 and 10 with the narrow step in box 5 leave all five load
    // cases unsolved, hence the five names in the expected message.
    for (int box : {4, 7, 10}) texts.Text[box] = "1e12";
    texts.Text[5] = "0.999";
    Form1 form;
    ResultsWindow* results = Press(form, texts);
    QVERIFY(results);
    // Only the end of the text is compared, and the line breaks inside the message are part of
    // what is expected.
    QVERIFY(Child<QPlainTextEdit>(*results, "CombinationsText")
                ->toPlainText()
                .endsWith(QStringLiteral("Таблица расчетных сочетаний не составлена: нет решения "
                                         "(собственный вес шатра, снеговая нагрузка,\nветровая "
                                         "нагрузка, вертикальная крановая нагрузка, "
                                         "горизонтальная крановая нагрузка).\n")));
  }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output must be included after it, or its
// meta-object would be undefined at link time.
QTEST_MAIN(CombinationsPageTest)
#include "combinations_page_test.moc"
