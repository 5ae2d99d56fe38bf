// The real window on the offscreen platform, driven through its keyboard and mouse.
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "report/case_blocks.h"
#include "ui/report_check/report_drop.h"
#include "tests/support/example_frame.h"
#include "tests/qt/form1_driver.h"
#include "ui/run/run.h"
#include "ui/qt/form1.h"

// The tests drive one real window at a time through key clicks, mouse clicks and drop events, then
// read back the texts, geometry, fonts and files that result. Expected looks come from a table of
// controls in twips, which a data-driven test walks row by row, while expected report bytes come
// from calling the calculation directly with the same texts. Each test builds its own form and
// shows it, waiting for exposure before grabbing or measuring and for activation where focus
// matters. Several tests rely on the current directory being an empty scratch directory when they
// start, because they check which files a press leaves there.
static const QString ZeroProductMessage = QStringLiteral(
    "Расчет не выполнен, не все данные введены. Внимательно посмотрите заполяемые поля.");
// Ends in a space because the report's file name follows directly. Tests that know the name
// compare the whole message, and the others use this text as a prefix.
static const QString SuccessMessage = QStringLiteral("Расчет успешно выполнен. Сформирован файл ");

// Gives an empty array both for an empty file and for one that cannot be opened. A caller
// comparing two results must therefore check that one is not empty, or two missing files would
// count as equal. A relative path is resolved against the current directory.
static QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window as it was drawn: every control's place in twips, its text, font, horizontal
// alignment and colour.
struct DrawnFont {
  const char* Family;
  double Points;
  bool Bold, Italic;
};
// One row of expectations for controlsAsDrawn. Name is the Qt object name used to find the
// control, so it must be unique among the form's children. Place keeps twips, and the conversion
// to pixels happens only in the comparison, so rounding is judged there.
struct DrawnControl {
  const char* Name;
  struct {
    int Left, Top, Width, Height;
  } Place;
  // The text is UTF-8 and is decoded with fromUtf8 before it is compared. It is the text right
  // after the form is shown, before any press, which is why Label25 and the number boxes have
  // empty strings.
  const char* Text;  // Label3: the fixed beginning of its title
  DrawnFont Font;
  Qt::Alignment Align;  // none for the button
  QColor Colour;        // invalid: the default text colour
};

// The table has 17 boxes, 25 labels and one button, the same counts windowAsDrawn checks. Together
// they show that the form has no further label, box or button beyond those listed, so a control
// added to the form needs a row here and a new count there.
static const DrawnControl DrawnControls[] = {
    {"Text1",
     {240, 2160, 3252, 492},
     "ИИванов ИИ",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Text2",
     {240, 2760, 3252, 492},
     "3ПГ310",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text3",
     {240, 4800, 2172, 432},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text4",
     {240, 5400, 2172, 432},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text5",
     {240, 6000, 2172, 432},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text6",
     {240, 7200, 2172, 432},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text7",
     {240, 7800, 2172, 432},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text8",
     {240, 8400, 2172, 432},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text9",
     {240, 9720, 1812, 432},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text10",
     {240, 10320, 1812, 432},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text11",
     {9000, 4800, 2532, 432},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text12",
     {9000, 6000, 2532, 432},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text13",
     {9000, 7560, 2532, 492},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text14",
     {9000, 8280, 2532, 492},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text15",
     {9000, 9000, 2532, 492},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text16",
     {9000, 9720, 2532, 432},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Text17",
     {9000, 10320, 2532, 432},
     "",
     {"MS Sans Serif", 13.2, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Label1",
     {3600, 2280, 2412, 372},
     "Фамилия Инициалы",
     {"Times New Roman", 13.8, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label2",
     {3600, 2880, 1212, 372},
     "Группа",
     {"Times New Roman", 13.8, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label3",
     {2280, 120, 15252, 492},
     "Статический расчет рамы стального каркаса",
     {"Times New Roman", 13.8, true, true},
     Qt::AlignLeft,
     QColor()},
    {"Label4",
     {2640, 4920, 3852, 252},
     "Высота верхней части колонны (м)",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label5",
     {2640, 5520, 4692, 252},
     "Момент инерции верхней части колонны",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label6",
     {2640, 6120, 3972, 372},
     "Ширина верхней части колонны (м)",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label7",
     {2640, 7320, 3972, 372},
     "Высота нижней части колонны (м)",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label8",
     {2640, 7920, 4572, 372},
     "Момент инерции нижней части колонны",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label9",
     {2640, 8520, 4092, 372},
     "Ширина нижней части колонны (м)",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label10",
     {2280, 9840, 3732, 372},
     "Пролет рамы (м)",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label11",
     {2280, 10440, 3492, 372},
     "Момент инерции ригеля рамы",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label12",
     {11760, 4920, 6252, 372},
     "Нагрузка от собственного веса шатра (кН/м)",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label13",
     {11760, 6120, 6132, 252},
     "Снеговая нагрузка (кН/м)",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label14",
     {11760, 7680, 4572, 372},
     "Сосредоточенная ветровая нагрузка (кН).",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label15",
     {11760, 8400, 4692, 372},
     "Распределенная ветровая нагрузка (кН/м)",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label16",
     {11760, 9120, 5892, 372},
     "Максимальная вертикальная крановая нагрузка (кН)",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label17",
     {11760, 9840, 5772, 372},
     "Минимальная вертикальная крановая нагрузка (кН)",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label18",
     {11760, 10440, 5892, 372},
     "Горизонтальная крановая нагрузка (кН)",
     {"Times New Roman", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label19",
     {6240, 840, 13092, 492},
     "Программа предназначена для выполнения статического расчета плоской рамы каркаса "
     "одноэтажного однопролетного промышленного здания оснащенного мостовыми кранами. ",
     {"MS Sans Serif", 9.6, false, false},
     Qt::AlignHCenter,
     QColor(0, 0, 255)},
    {"Label20",
     {6240, 1440, 13212, 1812},
     "Выполнение расчета начинается с ввода исходных данных. Заполняются все поля своими данными. "
     "Указывается фамилия и инициалы студента, группа. Численные значения должны иметь размерность "
     "в указанных единицах измерения. Целая часть числа от дробной отделяется точкой. После "
     "заполнения всех полей запускается расчет нажатием на кнопку \"Выполнить расчет\". По "
     "результатам расчета формируется текстовый файл результатов с названием \"Статический расчет "
     "рамы Фамилия ИО группа.txt\". Результаты расчета имеют принятые в исходных данных единицы "
     "измерения.",
     {"MS Sans Serif", 12, false, false},
     Qt::AlignHCenter,
     QColor(0, 0, 255)},
    {"Label21",
     {7080, 3360, 11412, 612},
     "Для корректного отображения результатов в текстовом файле всему тексту присвоить тип шрифта "
     "Courier с размером 8.",
     {"MS Sans Serif", 12, false, false},
     Qt::AlignHCenter,
     QColor(192, 64, 0)},
    {"Label22",
     {10440, 4320, 2652, 372},
     "Постоянная нагрузка",
     {"MS Sans Serif", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label23",
     {10440, 5520, 2772, 372},
     "Временные нагрузки",
     {"MS Sans Serif", 12, false, false},
     Qt::AlignLeft,
     QColor()},
    {"Label24",
     {11640, 6600, 7812, 852},
     " Ветровая нагрузка вводится с коэффициентом с=1. Формирование активной и пассивной нагрузок "
     "(учет коэффициентов с=0.8 и с=0.6) производится в программе автоматически. ",
     {"Times New Roman", 12, false, false},
     Qt::AlignHCenter,
     QColor()},
    {"Label25",
     {240, 3480, 6132, 1092},
     "",
     {"MS Sans Serif", 9.6, true, true},
     Qt::AlignHCenter,
     QColor(255, 0, 0)},
    {"Command1",
     {1440, 960, 2532, 492},
     "Выполнить расчет",
     {"Times New Roman", 13.2, false, true},
     Qt::Alignment(),
     QColor()},
};

// Drawn lower than one line of their font; they grow downwards to a full line.
static bool GrowsToOneLine(const QString& name) {
  // These three rows are 252 twips high, which is 16.8 pixels. controlsAsDrawn gives them a range
  // of heights instead of the one-pixel tolerance.
  return name == "Label4" || name == "Label5" || name == "Label13";
}

// 15 twips make a pixel; a place in twips may land on either neighbouring pixel.
static bool OnPixel(int pixels, int twips) { return std::abs(pixels * 15 - twips) < 15; }

// Builds the failure text for the geometry checks, giving the measured side in both pixels and
// twips so that it can be set against the drawn value without converting by hand.
static QString PlaceMismatch(const char* side, int pixels, int twips) {
  return QStringLiteral("%1: %2 px (%3 twips), drawn %4 twips")
      .arg(side)
      .arg(pixels)
      .arg(pixels * 15)
      .arg(twips);
}

// Each private slot is run as a test by Qt Test, and a slot with a twin named with _data is run
// once for each row of that twin. The slots share no form, so none depends on the state another
// leaves in a window.
class Form1Test : public ScratchDirectoryTest {
  Q_OBJECT

 private slots:
  // Runs the same form twice, first with two unusable numbers and then with them corrected. This
  // shows that a refused press spoils nothing that was typed and that the next press needs only
  // the marked boxes filled in.
  void typedTextsRunAndWriteTheReport() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Text3 .. Text17; Text5 left empty and Text9 unreadable on the first press.
    QStringList typed = {"4.5", "1",  "",   "10.5 м", "8",   "1.",   "abc", "4",
                         "18",  "14", "12", "3.2",    "900", "-250", "30"};
    const QString name = QStringLiteral("Петров ПП"), group = QStringLiteral("ПГС-31");
    TypeInto(Box(form, 1), name);
    TypeInto(Box(form, 2), group);
    for (int box = 3; box <= 17; ++box) TypeInto(Box(form, box), typed[box - 3]);
    QCOMPARE(Box(form, 1)->text(), name);
    QCOMPARE(Box(form, 6)->text(), QStringLiteral("10.5 м"));

    // The first press must be refused. Box 5 (empty) and box 9 ("abc") then show the no-value
    // mark, while the other number boxes keep their texts letter for letter.
    Click(form);
    QCOMPARE(Label25(form), ZeroProductMessage);
    QVERIFY(CaptionFits(form.findChild<QLabel*>(QStringLiteral("Label25"))));
    for (int box = 3; box <= 17; ++box) {
      const bool zero = box == 5 || box == 9;
      QCOMPARE(Box(form, box)->text(), zero ? QString::fromUtf8(NoValueMark) : typed[box - 3]);
    }
    // A refused press must not leave even an empty or partial report behind.
    QVERIFY(QDir::current().isEmpty());

    // Indexes are written as box minus 3 to keep the box number visible: box 5 is entry 2 and box
    // 9 is entry 6. Updating the list as well as the boxes keeps it usable for the comparisons and
    // the direct run below.
    typed[5 - 3] = "0.5";
    typed[9 - 3] = "24";
    TypeInto(Box(form, 5), typed[5 - 3]);
    TypeInto(Box(form, 9), typed[9 - 3]);
    Click(form);

    const QString fileName =
        QStringLiteral("Статический расчет рамы ") + name + " гр " + group + ".txt";
    QCOMPARE(Label25(form), SuccessMessage + fileName);
    QVERIFY(CaptionFits(form.findChild<QLabel*>(QStringLiteral("Label25"))));
    for (int box = 3; box <= 17; ++box) QCOMPARE(Box(form, box)->text(), typed[box - 3]);
    // Comparing the whole list, not just looking for the name, also catches a stray second file.
    QCOMPARE(QDir::current().entryList(QDir::Files), QStringList{fileName});

    // The same texts run without the window must give the same bytes.
    FormTexts texts = InitialFormTexts();
    texts.Text[1] = name.toStdString();
    texts.Text[2] = group.toStdString();
    for (int box = 3; box <= 17; ++box) texts.Text[box] = typed[box - 3].toStdString();
    // The second report goes to its own directory because it has the same file name as the first.
    // Written to the current one, it would replace the file it is to be compared with.
    QTemporaryDir elsewhere;
    const RunOutcome outcome = RunCalculation(texts, elsewhere.path().toStdString());
    QCOMPARE(outcome.End, RunEnd::ReportWritten);
    QCOMPARE(QString::fromStdString(outcome.FileName), fileName);
    const QByteArray expected = ReadAll(elsewhere.filePath(fileName));
    // Without this check a report missing from both places would pass, as ReadAll gives an empty
    // array for each.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(ReadAll(fileName), expected);
  }

  // Walks through the presses that stop at a placeholder. The name is dealt with before the group:
  // while the name placeholder stands, in either of its two spellings, only box 1 changes, and
  // once a real name is typed the same swapping moves to box 2.
  void initialTextsSwapPlaceholders() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    // Equal minimum and maximum sizes mean the window cannot be resized, so the fixed places of
    // its controls hold.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(Box(form, 1)->text(), QString::fromUtf8(NamePlaceholder));
    QCOMPARE(Box(form, 2)->text(), QString::fromUtf8(GroupPlaceholder));
    for (int box = 3; box <= 17; ++box) QVERIFY(Box(form, box)->text().isEmpty());
    QVERIFY(Label25(form).isEmpty());

    Click(form);
    QCOMPARE(Box(form, 1)->text(), QString::fromUtf8(NamePlaceholderSwapped));
    QCOMPARE(Label25(form), QStringLiteral("Исправьте фамилию и инициалы на Ваши"));
    Click(form);
    QCOMPARE(Box(form, 1)->text(), QString::fromUtf8(NamePlaceholder));
    QCOMPARE(Label25(form), QStringLiteral("И все же исправьте фамилию и инициалы на Ваши"));

    TypeInto(Box(form, 1), QStringLiteral("Петров ПП"));
    Click(form);
    QCOMPARE(Box(form, 2)->text(), QString::fromUtf8(GroupPlaceholderSwapped));
    QCOMPARE(Label25(form), QStringLiteral("Исправьте номер группы на Вашу"));
    Click(form);
    QCOMPARE(Box(form, 2)->text(), QString::fromUtf8(GroupPlaceholder));
    QCOMPARE(Label25(form), QStringLiteral("И все же исправьте номер группы на Вашу"));
    // The number boxes are still empty, not marked as lacking a value, so the placeholder presses
    // ended before the numbers were judged.
    for (int box = 3; box <= 17; ++box) QVERIFY(Box(form, box)->text().isEmpty());
    QVERIFY(QDir::current().isEmpty());
  }

  // Follows the Tab key once round the window and then presses the button from the keyboard. It
  // waits for the window to be active, not merely exposed, since focusWidget is null while no
  // window of the application has the focus.
  void focusOrderAndKeyboardPress() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), Box(form, 1));

    // The order starts after Text1, which has the focus at first, and the button comes between the
    // group and the numbers. With Text1 added at the end the list has 18 stops, so the last Tab
    // must close the circle.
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
      // The form starts with the plain placeholder, so presses 0 and 2 must show the swapped one
      // and press 1 the plain one again. A key that pressed twice, or not at all, would put this
      // alternation out of step.
      const bool first = press % 2 == 0;
      QCOMPARE(Label25(form),
               first ? QStringLiteral("Исправьте фамилию и инициалы на Ваши")
                     : QStringLiteral("И все же исправьте фамилию и инициалы на Ваши"));
      QCOMPARE(Box(form, 1)->text(),
               QString::fromUtf8(first ? NamePlaceholderSwapped : NamePlaceholder));
    }
  }

  // Checks the lines painted on the form itself, both as recorded texts and as pixels. A second
  // form that is never pressed serves as the blank background, so a line counts as drawn when its
  // strip differs between the two grabs.
  void noSolutionLinesStayOnTheSurface() {
    Form1 empty;
    empty.show();
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Moments of inertia so large, and the column parts in line (bl = bu), that every
    // coefficient of the equations is below the pivot threshold: all five cases fail.
    const char* texts[] = {"3",
                           "1000000000000",
                           "0.5",
                           "10",
                           "1000000000000",
                           "0.5",
                           "24",
                           "1000000000000",
                           "18",
                           "14",
                           "12",
                           "3.2",
                           "900",
                           "250",
                           "30"};
    Box(form, 1)->setText(QStringLiteral("Петров ПП"));
    Box(form, 2)->setText(QStringLiteral("ПГС-31"));
    for (int box = 3; box <= 17; ++box) Box(form, box)->setText(texts[box - 3]);

    const int line = QFontMetrics(form.font()).lineSpacing();
    const int width =
        QFontMetrics(form.font()).horizontalAdvance(QString::fromUtf8(NoSolutionText));
    const auto lineArea = [&](int n) { return QRect(0, (n - 1) * line, width, line); };
    const QImage blank = empty.grab().toImage();
    const auto drawnAt = [&](const QImage& shot, int n) {
      return shot.copy(lineArea(n)) != blank.copy(lineArea(n));
    };

    Click(form);
    QVERIFY(Label25(form).startsWith(SuccessMessage));
    // The press still succeeds and writes its report although no case was solved. Each of the five
    // cases adds one line to the surface.
    QCOMPARE(form.Record().SurfaceLines, std::vector<std::string>(5, std::string(NoSolutionText)));
    form.repaint();
    QImage shot = form.grab().toImage();
    QVERIFY(drawnAt(shot, 1));
    QVERIFY(drawnAt(shot, 5));
    QVERIFY(!drawnAt(shot, 6));

    // A second press writes further down, and the first lines survive hiding and showing.
    Click(form);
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

  // Guards against text cut off by a control too small for its font. Label25 is still empty here,
  // so its messages are measured in the tests that bring them up.
  void captionsFitTheirControls() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const QLabel* label : form.findChildren<QLabel*>())
      QVERIFY2(CaptionFits(label), qPrintable(label->objectName()));

    const QPushButton* button = Command1(form);
    QVERIFY(QFontMetrics(button->font()).horizontalAdvance(button->text()) < button->width());
    // The size hint is the height a box asks for with its font and margins. If it exceeded the
    // fixed height, letters would be clipped.
    for (int box = 1; box <= 17; ++box)
      QVERIFY2(Box(form, box)->sizeHint().height() <= Box(form, box)->height(),
               qPrintable(Box(form, box)->objectName()));
  }

  // Makes writing the report fail by removing the directory the process stands in. Name, group and
  // numbers are all usable, so the press gets past the input checks and reaches the writing. Only
  // the existence and fit of a message are tested, not its wording, and it must not be the one for
  // success.
  void pressWithoutWorkingDirectoryReportsIt() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Box(form, 1)->setText(QStringLiteral("Петров ПП"));
    Box(form, 2)->setText(QStringLiteral("ПГС-31"));
    for (int box = 3; box <= 17; ++box) Box(form, box)->setText("2");
    // The order matters: the directory is made, entered and only then removed. This leaves a
    // current directory that no longer exists, which the platform must allow, or the last of the
    // three checks fails.
    const QString gone = WorkDir->FilePath("gone");
    QVERIFY(QDir().mkdir(gone));
    QVERIFY(QDir::setCurrent(gone));
    QVERIFY(QDir().rmdir(gone));

    Click(form);
    QVERIFY(!Label25(form).isEmpty());
    QVERIFY(!Label25(form).startsWith(SuccessMessage));
    QVERIFY(CaptionFits(form.findChild<QLabel*>(QStringLiteral("Label25"))));
    // The press must not bring the directory back in order to have somewhere to write.
    QVERIFY(!QFile::exists(gone));
  }

  void controlsAsDrawn_data() {
    QTest::addColumn<int>("row");
    // Passes the row's index and not the row itself, since a plain int needs no registration as a
    // Qt metatype. The control's name serves as the row's tag, so a failure names the control.
    for (int row = 0; row < int(std::size(DrawnControls)); ++row)
      QTest::newRow(DrawnControls[row].Name) << row;
  }
  // Compares one control with its row: identity first, then place, text, font, alignment and
  // colour. The form is built anew for each row, so every control is seen in its initial state.
  void controlsAsDrawn() {
    QFETCH(int, row);
    const DrawnControl& drawn = DrawnControls[row];
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QList<QWidget*> named = form.findChildren<QWidget*>(drawn.Name);
    QCOMPARE(named.size(), 1);
    QWidget* control = named.front();
    // Places are relative to the parent, so a control put inside some container would give other
    // coordinates than those in the table.
    QCOMPARE(control->parentWidget(), &form);
    QVERIFY(control->isVisible());

    const QRect place = control->geometry();
    QVERIFY2(OnPixel(place.x(), drawn.Place.Left),
             qPrintable(PlaceMismatch("left", place.x(), drawn.Place.Left)));
    QVERIFY2(OnPixel(place.y(), drawn.Place.Top),
             qPrintable(PlaceMismatch("top", place.y(), drawn.Place.Top)));
    QVERIFY2(OnPixel(place.width(), drawn.Place.Width),
             qPrintable(PlaceMismatch("width", place.width(), drawn.Place.Width)));
    if (GrowsToOneLine(drawn.Name)) {
      // At least as high as drawn, and no higher than one line, so it reaches no neighbour.
      const int line = qCeil(QFontMetricsF(control->font()).lineSpacing());
      // For 252 twips at least 17 pixels are needed, since 16 make only 240. The upper limit is
      // the font's line spacing rounded up, or 17 if that is larger.
      QVERIFY2(place.height() * 15 >= drawn.Place.Height,
               qPrintable(PlaceMismatch("height", place.height(), drawn.Place.Height)));
      QVERIFY2(
          place.height() <= std::max(line, qCeil(drawn.Place.Height / 15.0)),
          qPrintable(QStringLiteral("height %1 px, one line %2 px").arg(place.height()).arg(line)));
    } else {
      QVERIFY2(OnPixel(place.height(), drawn.Place.Height),
               qPrintable(PlaceMismatch("height", place.height(), drawn.Place.Height)));
    }

    const auto* box = qobject_cast<QLineEdit*>(control);
    const auto* label = qobject_cast<QLabel*>(control);
    const auto* button = qobject_cast<QPushButton*>(control);
    // Exactly one of the three casts succeeds for a control of the expected kinds. The choices
    // below lean on this: whatever is neither a box nor a label is taken for the button without a
    // further check.
    QVERIFY(box || label || button);
    const QString text = box ? box->text() : label ? label->text() : button->text();
    const QString expected = QString::fromUtf8(drawn.Text);
    if (drawn.Name == QLatin1String("Label3")) {
      // The title, then a parenthesis whose wording is free.
      QVERIFY2(text.startsWith(expected), qPrintable(text));
      const QString rest = text.mid(expected.size()).trimmed();
      QVERIFY2(rest.size() > 2 && rest.startsWith('(') && rest.endsWith(')'), qPrintable(text));
    } else {
      QCOMPARE(text, expected);
    }

    // Here the Windows fonts are drawn in their metric twins, asked for by name and found
    // under that name, with no substitution on the way.
    const QFont font = control->font();
    const QString face = QString::fromLatin1(drawn.Font.Family) == "MS Sans Serif"
                             ? QStringLiteral("Liberation Sans")
                             : QStringLiteral("Liberation Serif");
    // The two checks differ: family() is the name the font was asked for, while QFontInfo tells
    // which font was actually found. Where the Liberation fonts are not installed, the second one
    // fails.
    QCOMPARE(font.family(), face);
    QCOMPARE(QFontInfo(font).family(), face);
    QCOMPARE(font.pointSizeF(), drawn.Font.Points);
    QCOMPARE(font.bold(), drawn.Font.Bold);
    QCOMPARE(font.italic(), drawn.Font.Italic);

    if (!button) {
      // An alignment may be stored without any horizontal flag, which means left. visualAlignment
      // makes that explicit for left-to-right text, and the mask then drops the vertical and
      // absolute flags, which the table does not hold.
      const Qt::Alignment align =
          QStyle::visualAlignment(Qt::LeftToRight, box ? box->alignment() : label->alignment());
      QCOMPARE(align & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify),
               drawn.Align);
    }
    if (label) {
      const QColor shown = label->palette().color(label->foregroundRole());
      // A row without a colour expects whatever the application's palette gives labels, so the
      // check does not depend on the platform's theme being black on white.
      const QColor colour = drawn.Colour.isValid()
                                ? drawn.Colour
                                : QApplication::palette(label).color(QPalette::WindowText);
      QCOMPARE(shown, colour);
    }
  }

  void windowAsDrawn() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    // 19692 twips are 1312.8 pixels, so 1312 or 1313 passes. The height of 11076 twips is 738.4
    // pixels, so 738 or 739 passes.
    QVERIFY2(OnPixel(form.width(), 19692), qPrintable(PlaceMismatch("width", form.width(), 19692)));
    QVERIFY2(OnPixel(form.height(), 11076),
             qPrintable(PlaceMismatch("height", form.height(), 11076)));
    QCOMPARE(form.findChildren<QLabel*>().size(), 25);
    QCOMPARE(form.findChildren<QLineEdit*>().size(), 17);
    QCOMPARE(form.findChildren<QPushButton*>().size(), 1);
  }

  // Markup in a name is shown as typed, never read as markup; so is every other caption. (Tags
  // cannot reach Label25 in a name, whose "<" and ">" no file name may hold; entities can.)
  void labelsShowPlainText() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Read as markup, the entities would turn into "&" and a Cyrillic letter. The message and the
    // file name must both keep them exactly as typed.
    const QString name = QStringLiteral("Петров &amp; ПП &#1044;"),
                  group = QStringLiteral("ПГС-31");
    TypeInto(Box(form, 1), name);
    TypeInto(Box(form, 2), group);
    for (int box = 3; box <= 17; ++box) TypeInto(Box(form, box), QStringLiteral("2"));
    Click(form);

    const QString fileName =
        QStringLiteral("Статический расчет рамы ") + name + " гр " + group + ".txt";
    QCOMPARE(Label25(form), SuccessMessage + fileName);
    QVERIFY(QFile::exists(fileName));
    for (const QLabel* label : form.findChildren<QLabel*>())
      QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
  }

  // A click into a box that is there to be typed over selects it whole, so typing replaces
  // it; a click into a number puts the caret where it falls. Also a click on a text already
  // selected, which Qt would otherwise turn into a caret.
  void clickSelectsATextToTypeOver_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("selectedBefore");
    // The columns are the box, its text, whether a click must select it all, and whether it is
    // already selected before the click. Boxes 1 and 2 cover the placeholders, box 15 the mark for
    // a missing value, and the last two rows are the counterexamples.
    QTest::newRow("name placeholder") << 1 << QString::fromUtf8(NamePlaceholder) << true << false;
    QTest::newRow("group swapped")
        << 2 << QString::fromUtf8(GroupPlaceholderSwapped) << true << false;
    QTest::newRow("no value") << 15 << QString::fromUtf8(NoValueMark) << true << false;
    QTest::newRow("no value selected") << 15 << QString::fromUtf8(NoValueMark) << true << true;
    QTest::newRow("a number") << 9 << QStringLiteral("24") << false << false;
    QTest::newRow("a name") << 1 << QStringLiteral("Петров ПП") << false << false;
  }
  void clickSelectsATextToTypeOver() {
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(bool, selected);
    QFETCH(bool, selectedBefore);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QLineEdit* edit = Box(form, box);
    edit->setText(text);
    if (selectedBefore) {
      edit->setFocus();
      edit->selectAll();
    } else {
      // Moves the focus to some other box, so that the click itself brings it to the one under
      // test. Box 1 gets the default focus, so without this step its rows would start focused.
      Box(form, box == 1 ? 2 : 1)->setFocus();
    }
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    // Lets events still waiting in the queue run, so a selection made just after the click is in
    // place before it is checked.
    QTest::qWait(0);
    QCOMPARE(edit->selectedText(), selected ? text : QString());
    QTest::keyClicks(edit, "40");
    // Typing over a full selection leaves just "40". Typed at a caret, the digits join the old
    // text: "24" becomes four characters, such as "2440", and can never equal "40".
    QCOMPARE(edit->text() == QStringLiteral("40"), selected);
  }

  // A report dropped onto the window, onto a box or beside the boxes, fills every box from it
  // without a press; any other file leaves them as they were.
  void droppedReportFillsTheBoxes() {
    // Writes a genuine report with the program's own calculation, so the test follows any change
    // of the report's layout without a stored sample.
    FormTexts written = ExampleFrameTexts();
    RunCalculation(written, QDir::currentPath().toStdString());
    const QString report = QDir::current().absoluteFilePath(
        QString::fromStdString(ReportFileName(written.Text[1], written.Text[2])));
    QFile other(QStringLiteral("notes.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("name,group\nПетров,3ПГ311\n");
    other.close();

    // Plays a drag from a file manager: an enter event, then a drop in the middle of the target,
    // and tells whether both were accepted. The path is also given as plain text, which a line
    // edit accepts by itself, so a box that handled the drop in the usual way would insert the
    // path and be caught by the comparisons.
    const auto drop = [](QWidget* target, const QString& file) {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(file)});
      data.setText(file);
      const QPoint at = target->rect().center();
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &enter);
      if (!enter.isAccepted()) return false;
      QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &dropped);
      return dropped.isAccepted();
    };
    for (const bool ontoABox : {true, false}) {
      Form1 form;
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      FormTexts typed = ExampleFrameTexts();
      typed.Text[1] = "Сидоров СС";
      typed.Text[12] = "9";
      // Name, load and one missing value are set before the drop, so the boxes hold a mixture of
      // real and marked entries that a refused file must leave untouched.
      typed.Text[15] = std::string(NoValueMark);
      FillBoxes(form, typed);
      // The cast gives both branches one type, as a pointer to a line edit and a pointer to the
      // form have no common type of their own.
      QWidget* target = ontoABox ? static_cast<QWidget*>(Box(form, 12)) : &form;

      // The foreign file is still accepted as a drop. The refusal shows in the message and in the
      // unchanged boxes, not in the event.
      QVERIFY(drop(target, QDir::current().absoluteFilePath(QStringLiteral("notes.txt"))));
      for (int box = 1; box <= 17; ++box)
        QCOMPARE(Box(form, box)->text().toStdString(), typed.Text[box]);
      QVERIFY(Label25(form).startsWith(QStringLiteral("Файл «notes.txt» не отчет этой программы")));

      QVERIFY(drop(target, report));
      QCOMPARE(Label25(form), QStringLiteral("Поля заполнены из отчета «") +
                                  QFileInfo(report).fileName() + QStringLiteral("»."));
      // The texts the report's own recovery gives, which the tests of the drop check.
      FormTexts recovered;
      FillFormFromReport(recovered, "", ReadAll(report).toStdString());
      for (int box = 1; box <= 17; ++box)
        QCOMPARE(Box(form, box)->text().toStdString(), recovered.Text[box]);
      // Ties the result to the input as well: without it, a recovery that gave a wrong load would
      // agree with itself above and go unnoticed.
      QCOMPARE(Box(form, 12)->text().toStdString(), written.Text[12]);
      QVERIFY(!form.Results());  // nothing was pressed
    }
  }

 private:
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
