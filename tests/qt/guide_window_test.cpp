// F1 in either window opens the student's guide, built from docs/student.md into the
// program, with its pictures and its links to the other guides working.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QWindow>
#include <vector>

#include "tests/qt/form1_driver.h"
#include "tests/support/example_frame.h"
#include "ui/qt/form1.h"
#include "ui/qt/results_window.h"

// The guide's window, if one is shown.
static QTextBrowser* ShownGuide() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QStringLiteral("StudentGuide") && window->isVisible())
      return qobject_cast<QTextBrowser*>(window);
  return nullptr;
}

static void CloseGuide() {
  if (QTextBrowser* guide = ShownGuide()) guide->close();
  QApplication::processEvents();
}

// The pictures the document shows, with the size each is drawn at.
struct Picture {
  QImage Image;
  double Width;
};
static std::vector<Picture> PicturesOf(QTextDocument* document) {
  std::vector<Picture> pictures;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) {
        const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
        pictures.push_back(
            {document->resource(QTextDocument::ImageResource, format.name()).value<QImage>(),
             format.width()});
      }
  return pictures;
}

// Shows Form1 and presses F1 in its name box: the guide that opened, or null.
static QTextBrowser* OpenGuideFrom(Form1& form) {
  form.show();
  if (!QTest::qWaitForWindowActive(&form)) return nullptr;
  QTest::keyClick(Box(form, 1), Qt::Key_F1);
  return ShownGuide();
}

class GuideWindowTest : public ScratchDirectoryTest {
  Q_OBJECT

 private slots:
  void cleanup() { CloseGuide(); }

  // Wherever the keyboard is in Form1, F1 opens the guide and leaves the boxes as they were.
  void f1InForm1OpensTheStudentsGuide() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (int box : {1, 9, 17}) {
      CloseGuide();
      form.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&form));
      Box(form, box)->setFocus();
      const QString before = Box(form, box)->text();
      QTest::keyClick(Box(form, box), Qt::Key_F1);
      QTextBrowser* guide = ShownGuide();
      QVERIFY2(guide, qPrintable(QStringLiteral("no guide after F1 in Text%1").arg(box)));
      QCOMPARE(guide->windowTitle(), QStringLiteral("Руководство студента"));
      QCOMPARE(guide->source(), QUrl(QStringLiteral("qrc:/guides/student.html")));
      QCOMPARE(Box(form, box)->text(), before);
    }
    CloseGuide();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(Command1(form), Qt::Key_F1);
    QVERIFY(ShownGuide());

    // The guide's own text, in Russian, with the focus order it warns of.
    const QString text = ShownGuide()->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Руководство студента")));
    QVERIFY(text.contains(QStringLiteral("фамилия → группа → кнопка «Выполнить расчет»")));
    QVERIFY(Label25(form).isEmpty());
  }

  // A second F1 brings the same window forward rather than opening another, and the guide
  // goes with Form1.
  void f1AgainShowsTheSameWindow() {
    QPointer<QTextBrowser> first;
    {
      Form1 form;
      first = OpenGuideFrom(form);
      QVERIFY(first);
      QTest::keyClick(Box(form, 1), Qt::Key_F1);
      QCOMPARE(ShownGuide(), first.data());
      int guides = 0;
      for (QWidget* window : QApplication::topLevelWidgets())
        guides += window->objectName() == QStringLiteral("StudentGuide");
      QCOMPARE(guides, 1);
      // Closing Form1 ends the program, as the guide's window is Form1's own: the program
      // waits for no other window to close.
      QCOMPARE(first->windowHandle()->transientParent(), form.windowHandle());
    }
    QVERIFY(first.isNull());
  }

  void f1InTheResultsWindowOpensIt() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    FillBoxes(form, ExampleFrameTexts());
    Click(form);
    QVERIFY(form.Results());
    QVERIFY(QTest::qWaitForWindowExposed(form.Results()));
    QTest::keyClick(form.Results(), Qt::Key_F1);
    QVERIFY(ShownGuide());
  }

  // Every picture of the guide is inside it and drawn no wider than the window's text.
  void showsThePicturesWithinTheWindow() {
    Form1 form;
    QTextBrowser* window = OpenGuideFrom(form);
    QVERIFY(window);
    const std::vector<Picture> pictures = PicturesOf(window->document());
    QVERIFY(pictures.size() >= 4);
    for (const Picture& picture : pictures) {
      QVERIFY(!picture.Image.isNull());
      const double drawn = picture.Width > 0 ? picture.Width : picture.Image.width();
      QVERIFY2(drawn <= window->width(), qPrintable(QString::number(drawn)));
    }
  }

  // The guide's links lead to the method and the teacher's guide inside the program, and to
  // headings within them.
  void followsLinksToTheOtherGuides() {
    Form1 form;
    QTextBrowser* guide = OpenGuideFrom(form);
    QVERIFY(guide);
    const struct {
      const char* Link;
      const char* Title;
    } links[] = {{"method.html", "Метод расчета"},
                 {"teacher.html", "Руководство преподавателя"},
                 {"method.html#таблица-расчетных-усилий", "Метод расчета"},
                 {"student.html", "Руководство студента"}};
    for (const auto& link : links) {
      guide->setSource(guide->source().resolved(QUrl(QString::fromUtf8(link.Link))));
      QVERIFY2(guide->toPlainText().startsWith(QString::fromUtf8(link.Title)), link.Link);
    }
  }
};

QTEST_MAIN(GuideWindowTest)
#include "guide_window_test.moc"
