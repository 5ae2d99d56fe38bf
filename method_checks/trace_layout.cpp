#include "method_checks/trace_layout.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "report/case_blocks.h"
#include "report/number_forms.h"
#include "report/text_lines.h"

// Numbers stand in slots of two print zones (28 columns), wider than any readable form; a
// longer text pushes the rest of its line one zone on, nothing is cut.
static constexpr int SlotWidth = 28;
static constexpr int FirstSlot = 15;   // after the element number in a diagram table
static constexpr int FigureSlot = 57;  // the value of a check's line
static constexpr int LineWidth = 100;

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
  PutLine(f, "наибольшего по модулю слагаемого своей эпюры, своей суммы по элементам, своего");
  PutLine(f,
          "уравнения, своей проверки или наибольшего из X1, X2, X3, есть погрешность округления");
  PutLine(f, "и записано нулем; так же записаны разность проверки и ее относительная разность.");
  PutLine(f, "Относительная разность проверки - модуль разности, деленный на сумму модулей всех");
  PutLine(f, "слагаемых, из которых сложены обе ее части; проверка выполнена, если она меньше");
  PutLine(f, ReadableForm(CheckTolerance, CheckTolerance).substr(1) +
                 "(погрешность округления на порядки меньше).");
}

// A value after "= ": its readable form without the sign position, so that "d23 = -30.5"
// and "d11 = 1200.35" both have one blank after the sign of equality.
static std::string ValueAfterEquals(double x, double largest) {
  std::string text = ReadableForm(x, largest);
  return text.starts_with(' ') ? text.substr(1) : text;
}

// A text wider than a line, broken between its words: the first line after `first`, every
// further one under `indent` blanks.
static void PutWrapped(ReportFile& f, std::string_view first, std::string_view text, int indent) {
  const int width = LineWidth - std::max(CountUtf8Characters(first), indent);
  const std::vector<std::string> lines = WrapWords(text, width);
  for (std::size_t i = 0; i < lines.size(); ++i)
    PutLine(f, (i == 0 ? std::string(first) : std::string(indent, ' ')) + lines[i]);
}

// How the method starts: the degree of static indeterminacy and the basic system.
static void PutBasicSystem(ReportFile& f) {
  PutLine(f, "Степень статической неопределимости рамы: n = 3К - Ш = 3*1 - 0 = 3 (один замкнутый");
  PutLine(f, "контур из двух колонн, защемленных в фундаментах, и ригеля; шарниров нет).");
  PutLine(f, "Основная система: ригель разрезан посередине пролета, в разрезе приложены лишние");
  PutLine(f, "неизвестные X1, X2, X3. Канонические уравнения: di1*X1 + di2*X2 + di3*X3 + DiP = 0,");
  PutLine(f, "i = 1, 2, 3.");
}

static void PutElementTable(ReportFile& f, const TraceContent& t) {
  PutLine(f, "1. ТАБЛИЦА ЭЛЕМЕНТОВ");
  PutLine(f, "e  = " + ValueAfterEquals(t.e, t.e) +
                 "м - смещение оси верхней части колонны от оси нижней, (bl - bu)/2");
  PutLine(f,
          "ek = " + ValueAfterEquals(t.ek, t.ek) + "м - эксцентриситет крановой нагрузки, 0.4*bl");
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

static double DiagramLargest(const TraceDiagram& d) {
  double largest = 0;
  for (int k = 1; k <= 10; ++k) largest = std::max(largest, LargestOf(d[k]));
  return largest;
}

static void PutDiagram(ReportFile& f, std::string_view title, const TraceDiagram& d) {
  const double largest = DiagramLargest(d);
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

// "name = " and the value in its readable form, on a line of its own.
static void PutNamedValue(ReportFile& f, std::string_view name, double value, double largest) {
  PutLine(f, std::string(name) + " = " + ValueAfterEquals(value, largest));
}

// A number inside a formula: its readable form without blanks, bracketed where negative.
static std::string FormulaNumber(double x, double largest) {
  const std::string text = ReadableText(x, largest);
  return text.starts_with('-') ? "(" + text + ")" : text;
}

// The magnitude a sum of products is printed against: its largest product.
static double LargestProduct(const SimpsonTerms& terms) {
  double largest = 0;
  for (int k = 1; k <= 10; ++k) largest = std::max(largest, std::fabs(terms.Terms[k].Product));
  return largest;
}

// "<what> name = S(A*B/EJ):", a line per element whose product is not zero,
// "  k: l/(6*EJ)*(a*c + 4*m*n + b*d) = product", then "  name = sum". The ordinates are
// printed as in their diagrams' tables, against `unitLargest` and `otherLargest`.
static void PutProducts(ReportFile& f, std::string_view what, std::string_view name,
                        std::string_view integral, const SimpsonTerms& terms, double unitLargest,
                        double otherLargest, double sum) {
  PutLine(f, std::string(what) + " " + std::string(name) + " = " + std::string(integral) + ":");
  for (int k = 1; k <= 10; ++k) {
    const SimpsonTerm& t = terms.Terms[k];
    if (t.Product == 0) continue;
    const auto pair = [&](int j) {
      return FormulaNumber(t.Unit[j], unitLargest) + "*" + FormulaNumber(t.Other[j], otherLargest);
    };
    PutWrapped(f, ElementNumber(k) + ": ",
               FormulaNumber(t.Length, t.Length) + "/(6*" + FormulaNumber(t.EJ, t.EJ) + ")*(" +
                   pair(0) + " + 4*" + pair(1) + " + " + pair(2) +
                   ") = " + ValueAfterEquals(t.Product, t.Product),
               8);
  }
  PutNamedValue(f, "   " + std::string(name), sum, LargestProduct(terms));
}

static void PutCoefficientProducts(ReportFile& f, const TraceContent& t) {
  PutLine(f, "Коэффициенты канонических уравнений по элементам (одни для всех загружений):");
  PutLine(f, "произведение эпюр на элементе по правилу Симпсона l/(6*EJ)*(a*c + 4*m*n + b*d),");
  PutLine(f, "a, m, b - ординаты Mi в начале, середине и конце элемента, c, n, d - ординаты Mk");
  PutLine(f, "(в свободных членах - MP); элемент с нулевым произведением не показан.");
  for (int i = 1; i <= 3; ++i)
    for (int k = 1; k <= 3; ++k)
      PutProducts(f, "Коэффициент", Indexed(Indexed("d", i), k),
                  Indexed(Indexed("S(M", i) + "*M", k) + "/EJ)", t.CoefficientProducts[i][k],
                  DiagramLargest(t.Unit[i]), DiagramLargest(t.Unit[k]),
                  t.CoefficientProducts[i][k].Sum);
}

static void PutUnitDiagrams(ReportFile& f, const TraceContent& t) {
  PutLine(f, "2. ЕДИНИЧНЫЕ ЭПЮРЫ МОМЕНТОВ");
  for (int i = 1; i <= 3; ++i) {
    PutDiagram(f, Indexed("Эпюра M", i) + Indexed(" от X", i) + " = 1", t.Unit[i]);
    EndLine(f);
  }
  PutDiagram(f, "Суммарная единичная эпюра Ms = M1 + M2 + M3", t.Summary);
  EndLine(f);
  PutCoefficientProducts(f, t);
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
    const double v = IsRoundOff(terms[k - 1], largest) ? 0 : terms[k - 1];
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

static void PutCase(ReportFile& f, const TraceContent& t, const TraceCase& c, int number) {
  PutText(f, Indexed("3.", number) + ". ");
  WriteLoadLine(f, c.LoadLine);
  PutDiagram(f, "Эпюра MP в основной системе", c.Load);
  PutLine(f, "Свободные члены по элементам:");
  for (int i = 1; i <= 3; ++i)
    PutProducts(f, "Свободный член", Indexed("D", i) + "P", Indexed("S(M", i) + "*MP/EJ)",
                c.FreeTermProducts[i], DiagramLargest(t.Unit[i]), DiagramLargest(c.Load),
                c.FreeTerms[i]);
  PutLine(f, "Коэффициенты dik (раздел 2) и свободные члены DiP канонических уравнений:");
  for (int i = 1; i <= 3; ++i) {
    for (int k = 1; k <= 3; ++k)
      PutNamedValue(f, Indexed(Indexed("d", i), k), c.Coefficients[i][k],
                    LargestProduct(t.CoefficientProducts[i][k]));
    PutNamedValue(f, Indexed("D", i) + "P", c.FreeTerms[i], LargestProduct(c.FreeTermProducts[i]));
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
  // One rule for both: where the difference is round-off of the terms, so is its share.
  const bool roundOff = IsRoundOff(c.Difference, c.Largest);
  PutFigure(f, "разность", c.Difference, c.Largest);
  PutFigure(f, "относительная разность", roundOff ? 0 : c.Relative, c.Relative);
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
  if (!trace.LinkWarning.empty()) {
    EndLine(f);
    PutWrapped(f, "", trace.LinkWarning, 0);
  }
  EndLine(f);
  PutBasicSystem(f);
  EndLine(f);
  PutLegend(f);
  EndLine(f);
  PutElementTable(f, trace);
  EndLine(f);
  PutUnitDiagrams(f, trace);
  EndLine(f);
  PutLine(f, "3. РАСЧЕТ НА ЗАГРУЖЕНИЯ");
  for (std::size_t n = 0; n < trace.Cases.size(); ++n) {
    PutCase(f, trace, trace.Cases[n], static_cast<int>(n) + 1);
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
