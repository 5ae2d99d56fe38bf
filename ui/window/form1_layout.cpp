#include "ui/window/form1_layout.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <QtMath>
#include <algorithm>

// The form was drawn in twips; at 96 dots per inch 15 twips make one device-independent pixel.
struct TwipRect {
  int Left, Top, Width, Height;
};

static QRect ToPixels(TwipRect r) {
  return QRect(qRound(r.Left / 15.0), qRound(r.Top / 15.0), qRound(r.Width / 15.0),
               qRound(r.Height / 15.0));
}

struct FontStyle {
  const char* Family;
  double Points;
  bool Bold = false;
  bool Italic = false;
};

static QFont MakeFont(const FontStyle& style) {
  QFont font(QString::fromLatin1(style.Family));
  font.setPointSizeF(style.Points);
  font.setBold(style.Bold);
  font.setItalic(style.Italic);
  return font;
}

static const FontStyle SansBox{"MS Sans Serif", 13.2};
static const FontStyle Sans9{"MS Sans Serif", 9.6};
static const FontStyle Sans12{"MS Sans Serif", 12};
static const FontStyle Serif12{"Times New Roman", 12};
static const FontStyle Serif13{"Times New Roman", 13.8};

struct BoxLayout {
  int Box;  // index into FormTexts::Text
  TwipRect Place;
};

// In focus order; Command1 comes between Text2 and Text3.
static const BoxLayout NameBoxes[] = {
    {1, {240, 2160, 3252, 492}},
    {2, {240, 2760, 3252, 492}},
};
static const BoxLayout NumberBoxPlaces[] = {
    {3, {240, 4800, 2172, 432}},    {4, {240, 5400, 2172, 432}},
    {5, {240, 6000, 2172, 432}},    {6, {240, 7200, 2172, 432}},
    {7, {240, 7800, 2172, 432}},    {8, {240, 8400, 2172, 432}},
    {9, {240, 9720, 1812, 432}},    {10, {240, 10320, 1812, 432}},
    {11, {9000, 4800, 2532, 432}},  {12, {9000, 6000, 2532, 432}},
    {13, {9000, 7560, 2532, 492}},  {14, {9000, 8280, 2532, 492}},
    {15, {9000, 9000, 2532, 492}},  {16, {9000, 9720, 2532, 432}},
    {17, {9000, 10320, 2532, 432}},
};

struct LabelLayout {
  const char* Name;
  TwipRect Place;
  const char* Caption;
  FontStyle Font;
  Qt::Alignment Align = Qt::AlignLeft;
  QColor Colour = QColor();  // invalid: the default text colour
  bool Wraps = false;        // the label is tall enough for several lines
};

static const QColor Blue(0, 0, 255);

static const LabelLayout Labels[] = {
    {"Label1", {3600, 2280, 2412, 372}, "Фамилия Инициалы", Serif13},
    {"Label2", {3600, 2880, 1212, 372}, "Группа", Serif13},
    {"Label3", {2280, 120, 15252, 492},
     "Статический расчет рамы стального каркаса (курсовой проект по металлическим "
     "конструкциям)",
     {"Times New Roman", 13.8, true, true}},
    {"Label4", {2640, 4920, 3852, 252}, "Высота верхней части колонны (м)", Serif12},
    {"Label5", {2640, 5520, 4692, 252}, "Момент инерции верхней части колонны", Serif12},
    {"Label6", {2640, 6120, 3972, 372}, "Ширина верхней части колонны (м)", Serif12},
    {"Label7", {2640, 7320, 3972, 372}, "Высота нижней части колонны (м)", Serif12},
    {"Label8", {2640, 7920, 4572, 372}, "Момент инерции нижней части колонны", Serif12},
    {"Label9", {2640, 8520, 4092, 372}, "Ширина нижней части колонны (м)", Serif12},
    {"Label10", {2280, 9840, 3732, 372}, "Пролет рамы (м)", Serif12},
    {"Label11", {2280, 10440, 3492, 372}, "Момент инерции ригеля рамы", Serif12},
    {"Label12", {11760, 4920, 6252, 372}, "Нагрузка от собственного веса шатра (кН/м)", Serif12},
    {"Label13", {11760, 6120, 6132, 252}, "Снеговая нагрузка (кН/м)", Serif12},
    {"Label14", {11760, 7680, 4572, 372}, "Сосредоточенная ветровая нагрузка (кН).", Serif12},
    {"Label15", {11760, 8400, 4692, 372}, "Распределенная ветровая нагрузка (кН/м)", Serif12},
    {"Label16", {11760, 9120, 5892, 372}, "Максимальная вертикальная крановая нагрузка (кН)",
     Serif12},
    {"Label17", {11760, 9840, 5772, 372}, "Минимальная вертикальная крановая нагрузка (кН)",
     Serif12},
    {"Label18", {11760, 10440, 5892, 372}, "Горизонтальная крановая нагрузка (кН)", Serif12},
    {"Label19", {6240, 840, 13092, 492},
     "Программа предназначена для выполнения статического расчета плоской рамы каркаса "
     "одноэтажного однопролетного промышленного здания оснащенного мостовыми кранами. ",
     Sans9, Qt::AlignHCenter, Blue, true},
    {"Label20", {6240, 1440, 13212, 1812},
     "Выполнение расчета начинается с ввода исходных данных. Заполняются все поля своими "
     "данными. Указывается фамилия и инициалы студента, группа. Численные значения должны "
     "иметь размерность в указанных единицах измерения. Целая часть числа от дробной "
     "отделяется точкой. После заполнения всех полей запускается расчет нажатием на кнопку "
     "\"Выполнить расчет\". По результатам расчета формируется текстовый файл результатов с "
     "названием \"Статический расчет рамы Фамилия ИО группа.txt\". Результаты расчета имеют "
     "принятые в исходных данных единицы измерения.",
     Sans12, Qt::AlignHCenter, Blue, true},
    {"Label21", {7080, 3360, 11412, 612},
     "Для корректного отображения результатов в текстовом файле всему тексту присвоить тип "
     "шрифта Courier с размером 8.",
     Sans12, Qt::AlignHCenter, QColor(192, 64, 0), true},
    {"Label22", {10440, 4320, 2652, 372}, "Постоянная нагрузка", Sans12},
    {"Label23", {10440, 5520, 2772, 372}, "Временные нагрузки", Sans12},
    {"Label24", {11640, 6600, 7812, 852},
     " Ветровая нагрузка вводится с коэффициентом с=1. Формирование активной и пассивной "
     "нагрузок (учет коэффициентов с=0.8 и с=0.6) производится в программе автоматически. ",
     Serif12, Qt::AlignHCenter, QColor(), true},
};

static QLineEdit* AddTextBox(QWidget* form, const BoxLayout& layout, const FormTexts& texts) {
  auto* box = new QLineEdit(QString::fromStdString(texts.Text[layout.Box]), form);
  box->setObjectName(QStringLiteral("Text%1").arg(layout.Box));
  box->setGeometry(ToPixels(layout.Place));
  box->setFont(MakeFont(SansBox));
  box->setAlignment(layout.Box == 1 ? Qt::AlignLeft : Qt::AlignCenter);
  return box;
}

static QLabel* AddLabel(QWidget* form, const LabelLayout& layout) {
  auto* label = new QLabel(form);
  // Plain text always: Label25 shows the student's own name, which must never be read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(QString::fromUtf8(layout.Caption));
  label->setObjectName(QString::fromLatin1(layout.Name));
  label->setFont(MakeFont(layout.Font));
  // Label4, Label5 and Label13 were drawn 17 pixels high, less than one line of the serif
  // substitute, which would cut off the descenders of р, у, ц and the brackets: a label
  // lower than one line grows downwards to a full line.
  QRect place = ToPixels(layout.Place);
  place.setHeight(std::max(place.height(), qCeil(QFontMetricsF(label->font()).height())));
  label->setGeometry(place);
  // The captions were laid out from the top of their labels, not centred in them.
  label->setAlignment(layout.Align | Qt::AlignTop);
  label->setWordWrap(layout.Wraps);
  if (layout.Colour.isValid()) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, layout.Colour);
    label->setPalette(palette);
  }
  return label;
}

Form1Controls BuildForm1(QWidget* form, const FormTexts& texts) {
  // The fonts the window names are Windows fonts; these metric-compatible families carry the
  // Cyrillic letters on Linux. fontconfig maps Times New Roman by itself, but not this one.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

  form->setWindowTitle(QStringLiteral("Form1"));
  form->setFixedSize(ToPixels({0, 0, 19692, 11076}).size());

  // Created in focus order: Qt's tab chain follows creation order, and the first control in
  // it, Text1, has the focus when the window opens.
  Form1Controls controls;
  for (const BoxLayout& layout : NameBoxes) controls.Text[layout.Box] = AddTextBox(form, layout, texts);

  controls.Command1 = new QPushButton(QStringLiteral("Выполнить расчет"), form);
  controls.Command1->setObjectName(QStringLiteral("Command1"));
  controls.Command1->setGeometry(ToPixels({1440, 960, 2532, 492}));
  controls.Command1->setFont(MakeFont({"Times New Roman", 13.2, false, true}));
  // Enter presses the focused button as Space does.
  controls.Command1->setAutoDefault(true);

  for (const BoxLayout& layout : NumberBoxPlaces)
    controls.Text[layout.Box] = AddTextBox(form, layout, texts);

  for (const LabelLayout& layout : Labels) AddLabel(form, layout);
  controls.Label25 = AddLabel(form, {"Label25", {240, 3480, 6132, 1092}, "",
                                     {"MS Sans Serif", 9.6, true, true}, Qt::AlignHCenter,
                                     QColor(255, 0, 0), true});
  controls.Label25->setText(QString::fromStdString(texts.Label25));
  return controls;
}
