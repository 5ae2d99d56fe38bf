/*
 * Holds the constant data from which a view of Form1 is built: 43 controls with places in twips
 * and fonts in points, at scale 1. Box and Label fill in the fields that controls of one kind
 * share, while the button is spelt out in full. ScaleForm1 multiplies a copy of the array, so
 * these entries stay as drawn. The initializer is a constant expression, so the table is ready
 * before dynamic initialization starts, and its string views point to literals, which stay valid
 * in copies.
 */
#include "ui/form1/form1_table.h"

static constexpr FontStyle SansBox{"MS Sans Serif", 13.2};
// The smallest size in the table, used by Label19; Label25 spells out the same size in bold
// italic. MinimumForm1Scale divides 8 by it: 8 / 9.6 = 0.833. A smaller font in any entry raises
// that limit, and scroll bars then appear sooner.
static constexpr FontStyle Sans9{"MS Sans Serif", 9.6};
static constexpr FontStyle Sans12{"MS Sans Serif", 12};
static constexpr FontStyle Serif12{"Times New Roman", 12};
static constexpr FontStyle Serif13{"Times New Roman", 13.8};

static constexpr Rgb Blue{0, 0, 255};

// `box` is both the index into FormTexts::Text and the choice of alignment: 1, the name, is
// left-aligned and 2 to 17 are centred. The caption stays empty because the text shown comes from
// FormTexts. The values follow the field order of ControlSpec, so the two must change together.
static constexpr ControlSpec Box(std::string_view name, int box, TwipRect place) {
  return {ControlKind::TextBox,
          name,
          box,
          place,
          {},
          SansBox,
          box == 1 ? TextAlign::Left : TextAlign::Centre,
          std::nullopt,
          false};
}

// Box index 0 marks a control without a text, since FormTexts::Text[0] is not used. The optional
// arguments come in a fixed order, so a label that wraps has to state its alignment and colour
// too: Label24 passes nullopt to keep the system's text colour and still reach `wraps`.
static constexpr ControlSpec Label(std::string_view name, TwipRect place, std::string_view caption,
                                   FontStyle font, TextAlign align = TextAlign::Left,
                                   std::optional<Rgb> colour = std::nullopt, bool wraps = false) {
  return {ControlKind::Label, name, 0, place, caption, font, align, colour, wraps};
}

const std::array<ControlSpec, 43> Form1Table = {{
    Box("Text1", 1, {240, 2160, 3252, 492}),
    Box("Text2", 2, {240, 2760, 3252, 492}),
    {ControlKind::Button,
     "Command1",
     0,
     {1440, 960, 2532, 492},
     "Выполнить расчет",
     {"Times New Roman", 13.2, false, true},
     TextAlign::Left,
     std::nullopt,
     false},
    Box("Text3", 3, {240, 4800, 2172, 432}),
    Box("Text4", 4, {240, 5400, 2172, 432}),
    Box("Text5", 5, {240, 6000, 2172, 432}),
    Box("Text6", 6, {240, 7200, 2172, 432}),
    Box("Text7", 7, {240, 7800, 2172, 432}),
    Box("Text8", 8, {240, 8400, 2172, 432}),
    Box("Text9", 9, {240, 9720, 1812, 432}),
    Box("Text10", 10, {240, 10320, 1812, 432}),
    Box("Text11", 11, {9000, 4800, 2532, 432}),
    Box("Text12", 12, {9000, 6000, 2532, 432}),
    Box("Text13", 13, {9000, 7560, 2532, 492}),
    Box("Text14", 14, {9000, 8280, 2532, 492}),
    Box("Text15", 15, {9000, 9000, 2532, 492}),
    Box("Text16", 16, {9000, 9720, 2532, 432}),
    Box("Text17", 17, {9000, 10320, 2532, 432}),
    Label("Label1", {3600, 2280, 2412, 372}, "Фамилия Инициалы", Serif13),
    Label("Label2", {3600, 2880, 1212, 372}, "Группа", Serif13),
    Label("Label3", {2280, 120, 15252, 492},
          "Статический расчет рамы стального каркаса (курсовой проект по металлическим "
          "конструкциям)",
          {"Times New Roman", 13.8, true, true}),
    Label("Label4", {2640, 4920, 3852, 252}, "Высота верхней части колонны (м)", Serif12),
    Label("Label5", {2640, 5520, 4692, 252}, "Момент инерции верхней части колонны", Serif12),
    Label("Label6", {2640, 6120, 3972, 372}, "Ширина верхней части колонны (м)", Serif12),
    Label("Label7", {2640, 7320, 3972, 372}, "Высота нижней части колонны (м)", Serif12),
    Label("Label8", {2640, 7920, 4572, 372}, "Момент инерции нижней части колонны", Serif12),
    Label("Label9", {2640, 8520, 4092, 372}, "Ширина нижней части колонны (м)", Serif12),
    Label("Label10", {2280, 9840, 3732, 372}, "Пролет рамы (м)", Serif12),
    Label("Label11", {2280, 10440, 3492, 372}, "Момент инерции ригеля рамы", Serif12),
    Label("Label12", {11760, 4920, 6252, 372}, "Нагрузка от собственного веса шатра (кН/м)",
          Serif12),
    Label("Label13", {11760, 6120, 6132, 252}, "Снеговая нагрузка (кН/м)", Serif12),
    Label("Label14", {11760, 7680, 4572, 372}, "Сосредоточенная ветровая нагрузка (кН).", Serif12),
    Label("Label15", {11760, 8400, 4692, 372}, "Распределенная ветровая нагрузка (кН/м)", Serif12),
    Label("Label16", {11760, 9120, 5892, 372}, "Максимальная вертикальная крановая нагрузка (кН)",
          Serif12),
    Label("Label17", {11760, 9840, 5772, 372}, "Минимальная вертикальная крановая нагрузка (кН)",
          Serif12),
    Label("Label18", {11760, 10440, 5892, 372}, "Горизонтальная крановая нагрузка (кН)", Serif12),
    Label("Label19", {6240, 840, 13092, 492},
          "Программа предназначена для выполнения статического расчета плоской рамы каркаса "
          "одноэтажного однопролетного промышленного здания оснащенного мостовыми кранами. ",
          Sans9, TextAlign::Centre, Blue, true),
    Label("Label20", {6240, 1440, 13212, 1812},
          "Выполнение расчета начинается с ввода исходных данных. Заполняются все поля своими "
          "данными. Указывается фамилия и инициалы студента, группа. Численные значения должны "
          "иметь размерность в указанных единицах измерения. Целая часть числа от дробной "
          "отделяется точкой. После заполнения всех полей запускается расчет нажатием на кнопку "
          "\"Выполнить расчет\". По результатам расчета формируется текстовый файл результатов с "
          "названием \"Статический расчет рамы Фамилия ИО группа.txt\". Результаты расчета "
          "имеют принятые в исходных данных единицы измерения.",
          Sans12, TextAlign::Centre, Blue, true),
    Label("Label21", {7080, 3360, 11412, 612},
          "Для корректного отображения результатов в текстовом файле всему тексту присвоить тип "
          "шрифта Courier с размером 8.",
          Sans12, TextAlign::Centre, Rgb{192, 64, 0}, true),
    Label("Label22", {10440, 4320, 2652, 372}, "Постоянная нагрузка", Sans12),
    Label("Label23", {10440, 5520, 2772, 372}, "Временные нагрузки", Sans12),
    Label("Label24", {11640, 6600, 7812, 852},
          " Ветровая нагрузка вводится с коэффициентом с=1. Формирование активной и пассивной "
          "нагрузок (учет коэффициентов с=0.8 и с=0.6) производится в программе автоматически. ",
          Serif12, TextAlign::Centre, std::nullopt, true),
    // The status line; the run sets its caption.
    Label("Label25", {240, 3480, 6132, 1092}, "", {"MS Sans Serif", 9.6, true, true},
          TextAlign::Centre, Rgb{255, 0, 0}, true),
}};
