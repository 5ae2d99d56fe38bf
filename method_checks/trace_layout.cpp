#include "method_checks/trace_layout.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "report/case_blocks.h"
#include "report/number_forms.h"

// Numbers stand in slots of two print zones (28 columns), wider than any readable form; a
// longer text pushes the rest of its line one zone on, nothing is cut.
static constexpr int SlotWidth = 28;
static constexpr int FirstSlot = 15;   // after the element number in a diagram table
static constexpr int FigureSlot = 57;  // the value of a check's line

static constexpr std::array<std::string_view, 11> ElementNames = {
    "",
    "левая нижняя часть колонны",
    "левая жесткая вставка",
    "левая подкрановая консоль",
    "левая верхняя часть колонны",
    "левая половина ригеля",
    "правая половина ригеля",
    "правая верхняя часть колонны",
    "правая жесткая вставка",
    "правая подкрановая консоль",
    "правая нижняя часть колонны",
};

// Next-zone separators up to `column`, the start of a zone; at least one, as in the report.
static void MoveTo(ReportFile& f, int column) {
  do NextZone(f);
  while (f.Column < column);
}

// A name and its index: "X" and 2 give "X2". Indices are 1 to 10.
static std::string Indexed(std::string_view name, int i) {
  std::string text(name);
  text += std::to_string(i);
  return text;
}

// The element number right-aligned in three columns.
static std::string ElementNumber(int k) { return Indexed(k < 10 ? "  " : " ", k); }

static void PutLegend(ReportFile& f) {
  PutLine(f, "Обозначения:");
  PutLine(f,
          "X1, X2, X3 - лишние неизвестные: поперечная сила, продольная сила и изгибающий момент");
  PutLine(f, "             в разрезе ригеля посередине пролета;");
  PutLine(f, "M1, M2, M3 - единичные эпюры моментов от X1 = 1, X2 = 1, X3 = 1;");
  PutLine(f, "Ms = M1 + M2 + M3 - суммарная единичная эпюра;");
  PutLine(f, "MP - эпюра моментов основной системы от нагрузки P;");
  PutLine(f, "M = X1*M1 + X2*M2 + X3*M3 + MP - окончательная эпюра моментов;");
  PutLine(f, "dik (малая дельта ik) - коэффициент канонических уравнений: перемещение");
  PutLine(f, "             по направлению Xi от единичной силы Xk = 1, dik = S(Mi*Mk/EJ);");
  PutLine(f, "DiP (большая дельта iP) - свободный член канонических уравнений: перемещение");
  PutLine(f, "             по направлению Xi от нагрузки P, DiP = S(Mi*MP/EJ);");
  PutLine(f, "S(A*B/EJ) - сумма по элементам интегралов произведения эпюр A и B, деленного на EJ,");
  PutLine(f, "            по правилу Симпсона по трем ординатам элемента;");
  PutLine(f, "dss = S(Ms*Ms/EJ), DsP = S(Ms*MP/EJ);");
  PutLine(f, "Q1, Q8, N1, N8 - поперечные и продольные силы у оснований колонн (сечения 1 и 8).");
  PutLine(f, "Длины в м, моменты в " + std::string(ForceUnit) + "*м, силы в " +
                 std::string(ForceUnit) + "; EJ - момент инерции, как он введен.");
  PutLine(f, "Числа округлены до шести значащих цифр; число, меньшее одной миллиардной доли");
  PutLine(f, "наибольшего по модулю слагаемого своей эпюры, своего уравнения, своей проверки или");
  PutLine(f, "наибольшего из X1, X2, X3, есть погрешность округления и записано нулем.");
  PutLine(f, "Относительная разность проверки - модуль разности, деленный на сумму модулей всех");
  PutLine(f, "слагаемых, из которых сложены обе ее части; проверка выполнена, если она меньше");
  PutLine(f, ReadableForm(CheckTolerance, CheckTolerance).substr(1) +
                 "(погрешность округления на порядки меньше).");
}

static void PutElementTable(ReportFile& f, const TraceContent& t) {
  PutLine(f, "1. ТАБЛИЦА ЭЛЕМЕНТОВ");
  PutText(f, "e  =");
  PutReadableNumber(f, t.e, t.e);
  PutLine(f, "м - смещение оси верхней части колонны от оси нижней, (bl - bu)/2");
  PutText(f, "ek =");
  PutReadableNumber(f, t.ek, t.ek);
  PutLine(f, "м - эксцентриситет крановой нагрузки, 0.4*bl");
  PutText(f, "Элемент");
  MoveTo(f, FirstSlot + SlotWidth);
  PutText(f, " Длина");
  MoveTo(f, FirstSlot + 2 * SlotWidth);
  PutText(f, " EJ");
  EndLine(f);
  for (int k = 1; k <= 10; ++k) {
    PutText(f, ElementNumber(k) + " " + std::string(ElementNames[k]));
    MoveTo(f, FirstSlot + SlotWidth);
    PutReadableNumber(f, t.Length[k], t.Length[k]);
    MoveTo(f, FirstSlot + 2 * SlotWidth);
    PutReadableNumber(f, t.EJ[k], t.EJ[k]);
    EndLine(f);
  }
}

static double LargestOf(std::span<const double> values) {
  double largest = 0;
  for (double v : values) largest = std::max(largest, std::fabs(v));
  return largest;
}

static void PutDiagram(ReportFile& f, std::string_view title, const TraceDiagram& d) {
  double largest = 0;
  for (int k = 1; k <= 10; ++k) largest = std::max(largest, LargestOf(d[k]));
  PutLine(f, title);
  PutText(f, "Элемент");
  constexpr std::array<std::string_view, 3> Places = {" начало", " середина", " конец"};
  for (int j = 0; j < 3; ++j) {
    MoveTo(f, FirstSlot + j * SlotWidth);
    PutText(f, Places[j]);
  }
  EndLine(f);
  for (int k = 1; k <= 10; ++k) {
    PutText(f, ElementNumber(k));
    for (int j = 0; j < 3; ++j) {
      MoveTo(f, FirstSlot + j * SlotWidth);
      PutReadableNumber(f, d[k][j], largest);
    }
    EndLine(f);
  }
}

static void PutUnitDiagrams(ReportFile& f, const TraceContent& t) {
  PutLine(f, "2. ЕДИНИЧНЫЕ ЭПЮРЫ МОМЕНТОВ");
  for (int i = 1; i <= 3; ++i) {
    PutDiagram(f, Indexed("Эпюра M", i) + Indexed(" от X", i) + " = 1", t.Unit[i]);
    EndLine(f);
  }
  PutDiagram(f, "Суммарная единичная эпюра Ms = M1 + M2 + M3", t.Summary);
}

// "name =" and the value in its readable form, on a line of its own.
static void PutNamedValue(ReportFile& f, std::string_view name, double value, double largest) {
  PutText(f, std::string(name) + " =");
  PutReadableNumber(f, value, largest);
  EndLine(f);
}

// The terms of equation i: di1, di2, di3 and DiP.
static std::array<double, 4> EquationTerms(const TraceCase& c, int i) {
  return {c.Coefficients[i][1], c.Coefficients[i][2], c.Coefficients[i][3], c.FreeTerms[i]};
}

// d11*X1 + d12*X2 + d13*X3 + D1P = 0 with its numbers; a negative term after the first shows
// its sign as the operation. A term that is round-off of its equation is written as 0 with +.
static void PutEquation(ReportFile& f, const TraceCase& c, int i) {
  const std::array<double, 4> terms = EquationTerms(c, i);
  const double largest = LargestOf(terms);
  PutReadableNumber(f, terms[0], largest);
  PutText(f, "*X1");
  for (int k = 2; k <= 4; ++k) {
    const double v = std::fabs(terms[k - 1]) < RoundOffShare * largest ? 0 : terms[k - 1];
    PutText(f, v < 0 ? " -" : " +");
    PutReadableNumber(f, std::fabs(v), largest);
    if (k <= 3) PutText(f, Indexed("*X", k));
  }
  PutLine(f, "= 0");
}

static void PutRedundants(ReportFile& f, const TraceCase& c) {
  const double largest = LargestOf(std::span(c.X).subspan(1));
  for (int i = 1; i <= 3; ++i) PutNamedValue(f, Indexed("X", i), c.X[i], largest);
}

static void PutCase(ReportFile& f, const TraceCase& c, int number) {
  PutText(f, Indexed("3.", number) + ". ");
  WriteLoadLine(f, c.LoadLine);
  PutDiagram(f, "Эпюра MP в основной системе", c.Load);
  PutLine(f, "Коэффициенты dik и свободные члены DiP канонических уравнений:");
  for (int i = 1; i <= 3; ++i) {
    const double largest = LargestOf(EquationTerms(c, i));
    for (int k = 1; k <= 3; ++k)
      PutNamedValue(f, Indexed(Indexed("d", i), k), c.Coefficients[i][k], largest);
    PutNamedValue(f, Indexed("D", i) + "P", c.FreeTerms[i], largest);
  }
  PutLine(f, "Канонические уравнения:");
  for (int i = 1; i <= 3; ++i) PutEquation(f, c, i);
  PutLine(f, "Лишние неизвестные:");
  if (c.Solved) {
    PutRedundants(f, c);
  } else {
    PutLine(f, NoSolutionText);
    PutLine(f,
            "Эпюра вычислена, как в отчете, с последними найденными значениями (нулями, пока "
            "их нет):");
    PutRedundants(f, c);
  }
  PutDiagram(f, "Окончательная эпюра M = X1*M1 + X2*M2 + X3*M3 + MP", c.Final);
}

static void PutFigure(ReportFile& f, std::string_view name, double value, double largest) {
  PutText(f, "    " + std::string(name));
  MoveTo(f, FigureSlot);
  PutReadableNumber(f, value, largest);
  EndLine(f);
}

// The sides and their difference against the largest term summed; the relative difference,
// the measure the check is judged by, as it is.
static void PutCheck(ReportFile& f, std::string_view title, std::string_view left,
                     std::string_view right, const CheckFigures& c) {
  PutLine(f, std::string(title) + ": " + (c.Holds ? "выполнена" : "не выполнена"));
  PutFigure(f, left, c.Left, c.Largest);
  PutFigure(f, right, c.Right, c.Largest);
  PutFigure(f, "разность", c.Difference, c.Largest);
  PutFigure(f, "относительная разность", c.Relative, c.Relative);
}

static void PutCaseChecks(ReportFile& f, const TraceCase& c, int number) {
  const CaseCheckFigures& k = c.Checks;
  PutText(f, Indexed("4.", number) + ". ");
  WriteLoadLine(f, c.LoadLine);
  PutCheck(f, "Универсальная проверка коэффициентов", "dss = S(Ms*Ms/EJ)", "сумма всех dik",
           k.Universal);
  PutCheck(f, "Проверка свободных членов", "DsP = S(Ms*MP/EJ)", "D1P + D2P + D3P", k.Column);
  if (k.Deformation)
    PutCheck(f, "Деформационная проверка", "S(M*Ms/EJ)", "должно быть", *k.Deformation);
  else
    PutLine(f, "Деформационная проверка: " + std::string(NoSolutionText));
  PutCheck(f, "Статическая проверка нагрузок, горизонтальные силы", "Q1 + Q8",
           "сумма нагрузок, направленных слева направо", k.Horizontal);
  PutCheck(f, "Статическая проверка нагрузок, вертикальные силы", "N1 + N8",
           "минус сумма нагрузок, направленных вниз", k.Vertical);
}

void WriteTrace(ReportFile& f, const TraceContent& trace) {
  PutLine(f, "ХОД РАСЧЕТА РАМЫ МЕТОДОМ СИЛ");
  PutLine(f, "Студент " + trace.StudentName + ", группа " + trace.GroupName);
  EndLine(f);
  PutLegend(f);
  EndLine(f);
  PutElementTable(f, trace);
  EndLine(f);
  PutUnitDiagrams(f, trace);
  EndLine(f);
  PutLine(f, "3. РАСЧЕТ НА ЗАГРУЖЕНИЯ");
  for (std::size_t n = 0; n < trace.Cases.size(); ++n) {
    PutCase(f, trace.Cases[n], static_cast<int>(n) + 1);
    EndLine(f);
  }
  PutLine(f, "4. ПРОВЕРКИ");
  PutLine(f, "Неверные X1, X2, X3 видит деформационная проверка: из статических проверок нагрузок");
  PutLine(f, "лишние неизвестные выпадают, они проверяют нагрузки основной системы.");
  for (std::size_t n = 0; n < trace.Cases.size(); ++n) {
    PutCaseChecks(f, trace.Cases[n], static_cast<int>(n) + 1);
    EndLine(f);
  }
}
