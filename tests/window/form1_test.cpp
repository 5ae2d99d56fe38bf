// The real window on the offscreen platform, driven through its keyboard and mouse.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ui/run.h"
#include "ui/window/form1.h"

// Drives Form1 with simulated typing, tabbing and clicks, then checks the box texts, the message
// in Label25, the lines drawn on the form and the files left behind. Widgets are found by object
// name, and small helpers do the typing, clicking and measuring for the tests. Each test builds
// its own form in an empty current directory, set up before it and removed after it, so it can
// claim that a press wrote nothing or exactly one report. The report's content is judged against a
// second calculation run without a window.
static const QString ZeroProductMessage = QStringLiteral(
    "Расчет не выполнен, не все данные введены. Внимательно посмотрите заполяемые поля.");
static const QString SuccessMessage = QStringLiteral("Расчет успешно выполнен. Сформирован файл ");

// Box 5 is the widget named "Text5". Callers keep to 1 to 17, as findChild gives null for a name
// that does not exist.
static QLineEdit* Box(const Form1& form, int box) {
  return form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(box));
}
static QPushButton* Command1(const Form1& form) {
  return form.findChild<QPushButton*>(QStringLiteral("Command1"));
}
static QString Label25(const Form1& form) {
  return form.findChild<QLabel*>(QStringLiteral("Label25"))->text();
}

// Replaces the box's text keystroke by keystroke. QTest::keyClicks only takes Latin-1, so
// other characters go in as key events carrying their text, as a keyboard layout sends them.
static void TypeInto(QLineEdit* box, const QString& text) {
  box->setFocus();
  // Selecting all and deleting clears a placeholder or mark first, so an empty `text` leaves the
  // box empty.
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  for (QChar c : text) {
    if (c.unicode() < 0x80)
      QTest::keyClick(box, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

static void Click(const Form1& form) { QTest::mouseClick(Command1(form), Qt::LeftButton); }

// The whole caption is drawn inside the label, in a font that has all of its letters.
static bool CaptionFits(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  for (QChar c : label->text())
    if (!metrics.inFont(c)) return false;
  // Measured with the label's own wrapping and alignment: a wrapped caption may grow downwards, a
  // single-line one only sideways. Text that needs more than `room` gives a larger rectangle, and
  // contains() fails.
  const QRect room = label->contentsRect();
  const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
  return room.contains(metrics.boundingRect(room, flags | label->alignment(), label->text()));
}

// An unreadable file and an empty one both give an empty array, so a caller comparing two files
// must also check that one has content.
static QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  // Every test runs in a fresh working directory of its own, where the reports land.
  void init() {
    WorkDir = std::make_unique<QTemporaryDir>();
    QVERIFY(WorkDir->isValid());
    QVERIFY(QDir::setCurrent(WorkDir->path()));
  }
  void cleanup() {
    // Steps out of the directory before deleting it, because some systems refuse to remove a
    // process's current directory.
    QDir::setCurrent(QDir::tempPath());
    WorkDir.reset();
  }

  void typedTextsRunAndWriteTheReport() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Text3 .. Text17; Text5 left empty and Text9 unreadable on the first press.
    QStringList typed = {"4.5", "1",  "",   "10.5 м", "8",   "1,25", "abc", "4",
                         "18",  "14", "12", "3.2",    "900", "-250", "30"};
    const QString name = QStringLiteral("Петров ПП"), group = QStringLiteral("ПГС-31");
    TypeInto(Box(form, 1), name);
    TypeInto(Box(form, 2), group);
    // The list starts at Text3, hence the offset of 3: box 9 takes typed[6], "abc".
    for (int box = 3; box <= 17; ++box) TypeInto(Box(form, box), typed[box - 3]);
    QCOMPARE(Box(form, 1)->text(), name);
    QCOMPARE(Box(form, 6)->text(), QStringLiteral("10.5 м"));

    Click(form);
    QCOMPARE(Label25(form), ZeroProductMessage);
    QVERIFY(CaptionFits(form.findChild<QLabel*>(QStringLiteral("Label25"))));
    for (int box = 3; box <= 17; ++box) {
      // Only the empty and the unreadable box are overwritten with the mark. "10.5 м" in Text6 and
      // "1,25" in Text8 stay as typed, and the second press succeeds with them unchanged.
      const bool zero = box == 5 || box == 9;
      QCOMPARE(Box(form, box)->text(), zero ? QString::fromUtf8(NoValueMark) : typed[box - 3]);
    }
    // A refused press must not leave even an empty report.
    QVERIFY(QDir::current().isEmpty());

    // Correcting just the two marked boxes is enough; TypeInto removes the mark before typing.
    typed[5 - 3] = "0.5";
    typed[9 - 3] = "24";
    TypeInto(Box(form, 5), typed[5 - 3]);
    TypeInto(Box(form, 9), typed[9 - 3]);
    Click(form);

    // Here the name comes to "Статический расчет рамы Петров ПП гр ПГС-31.txt".
    const QString fileName =
        QStringLiteral("Статический расчет рамы ") + name + " гр " + group + ".txt";
    QCOMPARE(Label25(form), SuccessMessage + fileName);
    QVERIFY(CaptionFits(form.findChild<QLabel*>(QStringLiteral("Label25"))));
    for (int box = 3; box <= 17; ++box) QCOMPARE(Box(form, box)->text(), typed[box - 3]);
    QCOMPARE(QDir::current().entryList(QDir::Files), QStringList{fileName});

    // The same texts run without the window must give the same bytes.
    FormTexts texts = InitialFormTexts();
    texts.Text[1] = name.toStdString();
    texts.Text[2] = group.toStdString();
    for (int box = 3; box <= 17; ++box) texts.Text[box] = typed[box - 3].toStdString();
    // A directory of its own keeps this run from overwriting the report it is compared with.
    QTemporaryDir elsewhere;
    const RunOutcome outcome = RunCalculation(texts, elsewhere.path().toStdString());
    QCOMPARE(outcome.End, RunEnd::ReportWritten);
    QCOMPARE(QString::fromStdString(outcome.FileName), fileName);
    const QByteArray expected = ReadAll(elsewhere.filePath(fileName));
    // Without this, two failed reads would compare equal.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(ReadAll(fileName), expected);
  }

  void initialTextsSwapPlaceholders() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(Box(form, 1)->text(), QString::fromUtf8(NamePlaceholder));
    QCOMPARE(Box(form, 2)->text(), QString::fromUtf8(GroupPlaceholder));
    for (int box = 3; box <= 17; ++box) QVERIFY(Box(form, box)->text().isEmpty());
    QVERIFY(Label25(form).isEmpty());

    // The name is dealt with before the group: while either name placeholder stands, a press swaps
    // it and goes no further. Each pair of presses therefore ends with the box's first text and
    // the second message.
    Click(form);
    QCOMPARE(Box(form, 1)->text(), QString::fromUtf8(NamePlaceholderSwapped));
    QCOMPARE(Label25(form), QStringLiteral("Исправьте фамилию и инициалы на Ваши"));
    Click(form);
    QCOMPARE(Box(form, 1)->text(), QString::fromUtf8(NamePlaceholder));
    QCOMPARE(Label25(form), QStringLiteral("И все же исправьте фамилию и инициалы на Ваши"));

    // With a real name in place the next press reaches the group box, which swaps in the same way.
    TypeInto(Box(form, 1), QStringLiteral("Петров ПП"));
    Click(form);
    QCOMPARE(Box(form, 2)->text(), QString::fromUtf8(GroupPlaceholderSwapped));
    QCOMPARE(Label25(form), QStringLiteral("Исправьте номер группы на Вашу"));
    Click(form);
    QCOMPARE(Box(form, 2)->text(), QString::fromUtf8(GroupPlaceholder));
    QCOMPARE(Label25(form), QStringLiteral("И все же исправьте номер группы на Вашу"));
    // Still empty and unmarked after four presses, so the placeholder checks come before the
    // number boxes are judged.
    for (int box = 3; box <= 17; ++box) QVERIFY(Box(form, box)->text().isEmpty());
    QVERIFY(QDir::current().isEmpty());
  }

  void focusOrderAndKeyboardPress() {
    Form1 form;
    form.show();
    // Qt reports a focus widget only for an active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), Box(form, 1));

    // Starting from Text1, the chain goes to Text2, the button, Text3 to Text17 and back to Text1:
    // 18 Tab presses in all.
    QStringList expected = {"Text2", "Command1"};
    for (int box = 3; box <= 17; ++box) expected << QStringLiteral("Text%1").arg(box);
    expected << "Text1";
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);

    // Space, Return and keypad Enter each press the focused button: the name placeholder
    // swaps back and forth, and so does the message.
    Command1(form)->setFocus();
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    for (int press = 0; press < 3; ++press) {
      QTest::keyClick(Command1(form), keys[press]);
      // Presses 0 and 2 find the first placeholder and press 1 the swapped one, so keypad Enter
      // shows the first message again.
      const bool first = press % 2 == 0;
      QCOMPARE(Label25(form), first ? QStringLiteral("Исправьте фамилию и инициалы на Ваши")
                                    : QStringLiteral("И все же исправьте фамилию и инициалы на Ваши"));
      QCOMPARE(Box(form, 1)->text(),
               QString::fromUtf8(first ? NamePlaceholderSwapped : NamePlaceholder));
    }
  }

  void noSolutionLinesStayOnTheSurface() {
    // Never pressed, this form supplies the clean background that the drawn lines are compared
    // with.
    Form1 empty;
    empty.show();
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Moments of inertia so large, and the column parts in line (bl = bu), that every
    // coefficient of the equations is below the pivot threshold: all five cases fail.
    const char* texts[] = {"3", "1000000000000", "0.5", "10", "1000000000000", "0.5", "24",
                           "1000000000000", "18", "14", "12", "3.2", "900", "250", "30"};
    // The placeholders have to go, or the press would stop at them before calculating.
    Box(form, 1)->setText(QStringLiteral("Петров ПП"));
    Box(form, 2)->setText(QStringLiteral("ПГС-31"));
    for (int box = 3; box <= 17; ++box) Box(form, box)->setText(texts[box - 3]);

    const int line = QFontMetrics(form.font()).lineSpacing();
    const int width = QFontMetrics(form.font()).horizontalAdvance(QString::fromUtf8(NoSolutionText));
    const auto lineArea = [&](int n) { return QRect(0, (n - 1) * line, width, line); };
    const QImage blank = empty.grab().toImage();
    // A line counts as drawn when its strip differs in any pixel from the same strip of the
    // untouched form.
    const auto drawnAt = [&](const QImage& shot, int n) {
      return shot.copy(lineArea(n)) != blank.copy(lineArea(n));
    };

    Click(form);
    QVERIFY(Label25(form).startsWith(SuccessMessage));
    // One line for each of the five failed cases, although the report itself is written.
    QCOMPARE(form.Record().SurfaceLines,
             std::vector<std::string>(5, std::string(NoSolutionText)));
    form.repaint();
    QImage shot = form.grab().toImage();
    QVERIFY(drawnAt(shot, 1));
    QVERIFY(drawnAt(shot, 5));
    QVERIFY(!drawnAt(shot, 6));

    // A second press writes further down, and the first lines survive hiding and showing.
    Click(form);
    // Five lines from each press: the second appends to the record instead of replacing it.
    QCOMPARE(form.Record().SurfaceLines.size(), 10u);
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    shot = form.grab().toImage();
    QVERIFY(drawnAt(shot, 1));
    QVERIFY(drawnAt(shot, 6));

    // A failed press keeps them too.
    Box(form, 3)->clear();
    Click(form);
    QCOMPARE(Label25(form), ZeroProductMessage);
    QCOMPARE(form.Record().SurfaceLines.size(), 10u);
    QVERIFY(drawnAt(form.grab().toImage(), 1));
  }

  void captionsFitTheirControls() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const QLabel* label : form.findChildren<QLabel*>())
      QVERIFY2(CaptionFits(label), qPrintable(label->objectName()));

    const QPushButton* button = Command1(form);
    QVERIFY(QFontMetrics(button->font()).horizontalAdvance(button->text()) < button->width());
    // A box lower than its size hint could cut off the text typed into it.
    for (int box = 1; box <= 17; ++box)
      QVERIFY2(Box(form, box)->sizeHint().height() <= Box(form, box)->height(),
               qPrintable(Box(form, box)->objectName()));
  }

  void pressWithoutWorkingDirectoryReportsIt() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Box(form, 1)->setText(QStringLiteral("Петров ПП"));
    Box(form, 2)->setText(QStringLiteral("ПГС-31"));
    for (int box = 3; box <= 17; ++box) Box(form, box)->setText("2");
    // The directory is entered first and removed afterwards, which leaves the process with a
    // current directory that no longer exists.
    const QString gone = WorkDir->filePath("gone");
    QVERIFY(QDir().mkdir(gone));
    QVERIFY(QDir::setCurrent(gone));
    QVERIFY(QDir().rmdir(gone));

    Click(form);
    // The wording is left open; what matters is that some message appears, that it is not the
    // success message and that it fits the label.
    QVERIFY(!Label25(form).isEmpty());
    QVERIFY(!Label25(form).startsWith(SuccessMessage));
    QVERIFY(CaptionFits(form.findChild<QLabel*>(QStringLiteral("Label25"))));
    // The press must not bring the missing directory back in order to write into it.
    QVERIFY(!QFile::exists(gone));
  }

 private:
  // Held by pointer so that init can replace it for each test and cleanup can delete it at a
  // chosen moment, after the current directory has moved away.
  std::unique_ptr<QTemporaryDir> WorkDir;
};

// The generated main creates the QApplication and runs the private slots as tests, with init and
// cleanup called around each one.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
