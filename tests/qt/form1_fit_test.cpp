// Form1 opened on the screens of fit_screens.json, side by side on one offscreen desktop: a
// 1920 x 1080 desktop, a 1366 x 768 laptop less its 40 pixels of task bar, a 1024 x 600 netbook and
// a 1920 x 1080 screen at 150 % (1280 x 720 device-independent pixels); once with the frames the
// platform reports, once without (fit_screens_unframed.json).
#include "ui/form1/form1_fit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <memory>
#include <vector>

#include "tests/support/example_frame.h"
#include "tests/qt/form1_driver.h"
#include "ui/qt/form1.h"
#include "ui/qt/form1_screen_fit.h"

static QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return nullptr;
}

// A new window opened inside the available area of `screen`.
static std::unique_ptr<Form1> OpenOn(QScreen* screen) {
  auto form = std::make_unique<Form1>();
  form->move(screen->availableGeometry().topLeft() + QPoint(20, 20));
  form->show();
  return form;
}

static QWidget* Control(const Form1& form, const ControlSpec& entry) {
  return FindControl(&form, entry);
}

// The scale the window is drawn at, read from the font of its first box.
static double DrawnScale(const Form1& form) {
  return Control(form, Form1Table.front())->font().pointSizeF() / Form1Table.front().Font.Points;
}

static QScrollBar* Bar(const Form1& form, const char* name) {
  return form.findChild<QScrollBar*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// The part of the client area the scroll bars leave.
static QRect Shown(const Form1& form) {
  QRect shown = form.rect();
  if (const QScrollBar* down = Bar(form, "Form1ScrollDown")) shown.setRight(down->x() - 1);
  if (const QScrollBar* across = Bar(form, "Form1ScrollAcross")) shown.setBottom(across->y() - 1);
  return shown;
}

// A box's text area holds a whole line of its font. (Its size hint is no measure here: it adds
// the frame's fixed margins, which do not shrink with the window.)
static bool TextLineFits(const QLineEdit* box) {
  QStyleOptionFrame frame;
  frame.initFrom(box);
  frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
  // QLineEdit keeps one pixel above and below the text inside its contents.
  return contents.height() - 2 >= QFontMetrics(box->font()).height();
}

static bool GrowsToOneLine(const ControlSpec& entry) {
  return entry.Name == "Label4" || entry.Name == "Label5" || entry.Name == "Label13";
}

static QString Describe(const char* what, QRect r) {
  return QStringLiteral("%1: %2,%3 %4x%5")
      .arg(what)
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height());
}

class Form1FitTest : public ScratchDirectoryTest {
  Q_OBJECT

 private slots:
  void opensWholeOnItsScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("desktop 1920x1080") << "desktop" << false;
    QTest::newRow("laptop 1366x768 less its task bar") << "laptop" << false;
    QTest::newRow("1920x1080 at 150 %") << "scaled150" << false;
    QTest::newRow("netbook 1024x600") << "small" << true;
  }

  // The window opens inside the screen's available area, every control drawn at one scale,
  // in proportion, in its order, with its whole caption; only a netbook needs scroll bars.
  void opensWholeOnItsScreen() {
    QFETCH(QString, screen);
    QFETCH(bool, scrolls);
    QScreen* room = ScreenNamed(screen);
    QVERIFY(room);
    const std::unique_ptr<Form1> form = OpenOn(room);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->screen(), room);
    const QRect available = room->availableGeometry();
    QVERIFY2(available.contains(form->frameGeometry()),
             qPrintable(Describe("frame", form->frameGeometry())));
    // A platform that does not tell the frame (X11, until the window manager has framed the
    // window): a fitted window leaves room for a usual one, a title bar of 38 pixels and
    // borders of 4.
    if (form->windowHandle()->frameMargins().isNull() && form->size() != QSize(1313, 738))
      QVERIFY2(available.contains(form->geometry().adjusted(-4, -38, 4, 4)),
               qPrintable(Describe("client", form->geometry())));

    const double scale = DrawnScale(*form);
    if (screen == "desktop") {
      QCOMPARE(scale, 1.0);
      QCOMPARE(form->size(), QSize(1313, 738));
      // As the system placed it: the fit moves only a window it had to shrink.
      QCOMPARE(form->pos(), available.topLeft() + QPoint(20, 20));
    } else {
      QVERIFY2(scale < 1, qPrintable(QString::number(scale)));
    }
    QVERIFY(scale >= MinimumForm1Scale());
    QCOMPARE(Bar(*form, "Form1ScrollDown") != nullptr || Bar(*form, "Form1ScrollAcross") != nullptr,
             scrolls);
    if (scrolls) {
      QCOMPARE(scale, MinimumForm1Scale());
    } else {
      // Shrunk as a whole: the client area in the table's proportions.
      QVERIFY(std::abs(form->width() - 19692 * scale / 15) <= 1);
      QVERIFY(std::abs(form->height() - 11076 * scale / 15) <= 1);
    }

    // What the run draws on the window's surface shrinks with it.
    QVERIFY(qFuzzyCompare(form->font().pointSizeF(), QApplication::font().pointSizeF() * scale));

    // The same window on the desktop: what "in order" means.
    const std::unique_ptr<Form1> drawn = OpenOn(ScreenNamed("desktop"));
    const QRect content(QPoint(), QSize(qRound(19692 * scale / 15), qRound(11076 * scale / 15)));
    for (const ControlSpec& entry : Form1Table) {
      const QWidget* control = Control(*form, entry);
      QVERIFY(control);
      const QString name = control->objectName();
      QVERIFY2(control->isVisible(), qPrintable(name));
      QVERIFY2(qFuzzyCompare(control->font().pointSizeF(), entry.Font.Points * scale),
               qPrintable(name));
      const QRect place = control->geometry();
      QVERIFY2(content.contains(place), qPrintable(Describe(entry.Name.data(), place)));
      if (!scrolls) QVERIFY2(form->rect().contains(place), qPrintable(name));
      const double pixels = scale / 15;
      QVERIFY2(
          std::abs(place.x() - entry.Place.Left * pixels) <= 1 &&
              std::abs(place.y() - entry.Place.Top * pixels) <= 1 &&
              std::abs(place.width() - entry.Place.Width * pixels) <= 1 &&
              (GrowsToOneLine(entry) ? place.height() >= entry.Place.Height * pixels - 1
                                     : std::abs(place.height() - entry.Place.Height * pixels) <= 1),
          qPrintable(Describe(entry.Name.data(), place)));
      if (const auto* label = qobject_cast<const QLabel*>(control))
        QVERIFY2(CaptionFits(label), qPrintable(name));
      if (const auto* box = qobject_cast<const QLineEdit*>(control))
        QVERIFY2(TextLineFits(box), qPrintable(name));
      if (const auto* button = qobject_cast<const QPushButton*>(control))
        QVERIFY(QFontMetrics(button->font()).horizontalAdvance(button->text()) < button->width());

      // No control moves past another, and none comes to overlap another.
      const QRect drawnPlace = Control(*drawn, entry)->geometry();
      for (const ControlSpec& other : Form1Table) {
        const QRect otherPlace = Control(*form, other)->geometry();
        const QRect otherDrawn = Control(*drawn, other)->geometry();
        const QString pair = name + " / " + QString::fromUtf8(other.Name.data(), other.Name.size());
        if (drawnPlace.x() < otherDrawn.x())
          QVERIFY2(place.x() <= otherPlace.x(), qPrintable(pair));
        if (drawnPlace.y() < otherDrawn.y())
          QVERIFY2(place.y() <= otherPlace.y(), qPrintable(pair));
        if (!drawnPlace.intersects(otherDrawn))
          QVERIFY2(!place.intersects(otherPlace), qPrintable(pair));
      }
    }

    // A press in the smaller window: the longest message, the success with the file name,
    // still fits the status line.
    FillBoxes(*form, ExampleFrameTexts());
    Click(*form);
    QVERIFY2(Label25(*form).startsWith(QStringLiteral("Расчет успешно выполнен")),
             qPrintable(Label25(*form)));
    QVERIFY(CaptionFits(Label25Control(*form)));
  }

  // On the netbook the student still reaches every box: tabbing scrolls the focused control
  // into view, the tab order stays the table's, and the wheel scrolls the window.
  void scrollsToEveryBoxOnASmallScreen() {
    const std::unique_ptr<Form1> form = OpenOn(ScreenNamed("small"));
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QScrollBar* down = Bar(*form, "Form1ScrollDown");
    QScrollBar* across = Bar(*form, "Form1ScrollAcross");
    QVERIFY(down && across);
    QVERIFY(down->maximum() > 0 && across->maximum() > 0);
    QCOMPARE(down->focusPolicy(), Qt::NoFocus);
    QCOMPARE(across->focusPolicy(), Qt::NoFocus);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));

    QStringList expected = {"Text2", "Command1"};
    for (int box = 3; box <= 17; ++box) expected << QStringLiteral("Text%1").arg(box);
    expected << "Text1";
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focused = QApplication::focusWidget();
      visited << focused->objectName();
      QVERIFY2(Shown(*form).contains(focused->geometry()),
               qPrintable(Describe(qPrintable(focused->objectName()), focused->geometry())));
    }
    QCOMPARE(visited, expected);

    // Text17, the lowest box, seen at the bottom: scrolled down, every control moved up alike.
    auto* text17 = form->findChild<QLineEdit*>(QStringLiteral("Text17"));
    auto* label3 = form->findChild<QLabel*>(QStringLiteral("Label3"));
    text17->setFocus();
    QVERIFY(down->value() > 0);
    const QPoint offset = ScrolledBy(form.get());
    QCOMPARE(offset.y(), down->value());
    QCOMPARE(label3->y(), qRound(120 * MinimumForm1Scale() / 15) - offset.y());

    // Back to the top with the wheel over a label, a page at most for each turn. The labels
    // and boxes leave wheel turns to the window, where the turn is sent here.
    const QPoint at = label3->geometry().center();
    for (int turn = 0; turn < 10 && down->value() > 0; ++turn) {
      const int before = down->value();
      QWheelEvent wheel(at, form->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(form.get(), &wheel);
      QVERIFY2(down->value() < before,
               qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(down->value())));
    }
    QCOMPARE(down->value(), 0);
    QCOMPARE(label3->y(), qRound(120 * MinimumForm1Scale() / 15));
  }

  // The lines a press draws on the surface scroll with the controls: scrolled down, the
  // window shows what it showed before, moved up by as much.
  void surfaceLinesScrollWithTheControls() {
    const std::unique_ptr<Form1> form = OpenOn(ScreenNamed("small"));
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Stiff members and a narrow step: no case has a solution, five lines are drawn.
    FormTexts texts = ExampleFrameTexts();
    texts.Text[4] = texts.Text[7] = texts.Text[10] = "1e12";
    texts.Text[5] = "0.999";
    FillBoxes(*form, texts);
    Click(*form);
    QCOMPARE(form->Record().SurfaceLines.size(), 5u);

    QScrollBar* down = Bar(*form, "Form1ScrollDown");
    QVERIFY(down);
    const QImage before = form->grab(Shown(*form)).toImage();
    const int by = down->maximum();
    QVERIFY(by > 0);
    down->setValue(by);
    const QImage after = form->grab(Shown(*form)).toImage();
    const QRect kept(0, 0, before.width(), before.height() - by);
    QCOMPARE(after.copy(kept), before.copy(kept.translated(0, by)));
  }

 private:
};

QTEST_MAIN(Form1FitTest)
#include "form1_fit_test.moc"
