// Form1 under a student's hands: Enter presses from any box, the placeholder is ready to be
// typed over, tabbing selects, the focused button is marked, and a decimal comma is caught.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/support/example_frame.h"
#include "tests/qt/form1_driver.h"
#include "ui/run/form_texts.h"
#include "ui/qt/form1.h"
#include "ui/qt/results_window.h"

static const QString NameMessage = QStringLiteral("Исправьте фамилию и инициалы на Ваши");

class Form1KeyboardTest : public ScratchDirectoryTest {
  Q_OBJECT

 private slots:
  void enterInAnyBoxPresses_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("key");
    for (int box = 1; box <= 17; ++box)
      QTest::addRow("Text%d", box) << box << int(box % 2 ? Qt::Key_Return : Qt::Key_Enter);
  }
  void enterInAnyBoxPresses() {
    QFETCH(int, box);
    QFETCH(int, key);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Box(form, box)->setFocus();
    QTest::keyClick(Box(form, box), Qt::Key(key));
    // The press ran: the name placeholder swapped, and the cursor stayed in the box.
    QCOMPARE(Label25(form), NameMessage);
    QCOMPARE(Box(form, 1)->text(), QString::fromUtf8(NamePlaceholderSwapped));
    QCOMPARE(QApplication::focusWidget(), Box(form, box));

    // One press per Enter: the placeholder swaps back at the second.
    QTest::keyClick(Box(form, box), Qt::Key(key));
    QCOMPARE(Box(form, 1)->text(), QString::fromUtf8(NamePlaceholder));
  }

  void typingAtStartReplacesThePlaceholder() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), Box(form, 1));
    QCOMPARE(Box(form, 1)->selectedText(), QString::fromUtf8(NamePlaceholder));
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                        QStringLiteral("П"), Qt::NoModifier);
    QCOMPARE(Box(form, 1)->text(), QStringLiteral("П"));
  }

  void tabbingIntoABoxSelectsItsText() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    FillBoxes(form, ExampleFrameTexts());
    // Forward through the whole chain, then back one step.
    for (int step = 0; step < 18; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        QVERIFY2(box->selectedText() == box->text() && !box->text().isEmpty(),
                 qPrintable(box->objectName()));
    }
    QCOMPARE(QApplication::focusWidget(), Box(form, 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Box(form, 17));
    QCOMPARE(Box(form, 17)->selectedText(), Box(form, 17)->text());
  }

  // The mark is a frame in the highlight colour inside the button's edge.
  void focusedButtonIsMarked() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QPushButton* button = Command1(form);
    const QColor highlight = button->palette().color(QPalette::Highlight);
    const auto markedPixels = [&] {
      const QImage shot = button->grab().toImage();
      int count = 0;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
          if (shot.pixelColor(x, y) == highlight) ++count;
      return count;
    };
    const int unfocused = markedPixels();
    Box(form, 2)->setFocus();
    QTest::keyClick(Box(form, 2), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    // A frame two pixels wide all round, less what the caption covers.
    const int focused = markedPixels();
    QVERIFY2(focused - unfocused > 2 * (button->width() + button->height()),
             qPrintable(QStringLiteral("%1 highlight pixels with focus, %2 without")
                            .arg(focused)
                            .arg(unfocused)));
  }

  void decimalCommaStopsThePress() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    FillBoxes(form, ExampleFrameTexts());
    Box(form, 6)->clear();
    TypeInto(Box(form, 12), QStringLiteral("7,5"));
    Click(form);
    QCOMPARE(Label25(form),
             QStringLiteral("Расчет не выполнен: в поле «Снеговая нагрузка (кН/м)» дробная часть "
                            "числа отделена запятой. Целая часть числа от дробной отделяется "
                            "точкой."));
    QCOMPARE(Box(form, 12)->text(), QStringLiteral("7,5"));
    QCOMPARE(Box(form, 6)->text(), QString::fromUtf8(NoValueMark));
    QVERIFY(QDir::current().isEmpty());
    QVERIFY(!form.Results());

    TypeInto(Box(form, 12), QStringLiteral("7.5"));
    TypeInto(Box(form, 6), QStringLiteral("10"));
    Click(form);
    QVERIFY(Label25(form).startsWith(QStringLiteral("Расчет успешно выполнен.")));
    QVERIFY(form.Results());
    QCOMPARE(form.Results()->Press().Outcome.Input.qs, 7.5);
  }

  // The message for every box, the longest quantity names included, fits the status label.
  void decimalCommaMessageFitsLabel25_data() {
    QTest::addColumn<int>("box");
    for (const NumberBox& box : NumberBoxes)
      QTest::newRow(std::string(box.Symbol).c_str()) << box.Box;
  }
  void decimalCommaMessageFitsLabel25() {
    QFETCH(int, box);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    FillBoxes(form, ExampleFrameTexts());
    Box(form, box)->setText(QStringLiteral("1,5"));
    Click(form);
    QVERIFY(Label25(form).contains(QStringLiteral("запятой")));
    QVERIFY(CaptionFits(Label25Control(form)));
  }

 private:
};

QTEST_MAIN(Form1KeyboardTest)
#include "form1_keyboard_test.moc"
