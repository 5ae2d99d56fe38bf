/*
 * Lays out a force-method calculation of a frame as a printed trace: WriteTrace puts the heading,
 * the legend, the element table and the unit diagrams, then walks the load cases twice, first for
 * their solution and then for their checks. The figures come ready in TraceContent; the code here
 * chooses words, order, signs and columns. All helpers write to one ReportFile and share its
 * Column, which MoveTo reads to find the next slot. A row must therefore be put from left to right
 * and ended before the next one starts.
 */
#include "report/trace_layout.h"

#include <string_view>

#include "report/case_blocks.h"
#include "report/number_forms.h"

// Numbers stand in slots of two print zones (28 columns), wide enough for a print form of 15
// significant digits; a longer one pushes the rest of its line one zone on, nothing is cut.
static constexpr int SlotWidth = 28;
// Columns count from 1 and a zone takes 14, so zones start at 1, 15, 29, 43, 57 and 71. The three
// slots of a diagram row begin at 15, 43 and 71.
static constexpr int FirstSlot = 15;   // after the element number in a diagram table
static constexpr int FigureSlot = 57;  // the value of a check's line

// Elements are numbered 1 to 10, as in Length and EJ, so the empty first entry keeps the name of
// element k at index k. The longest name has 28 characters; with its number and a space it takes
// 32 columns and ends before the slot at 43.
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
  // One separator is put even when Column has already reached the target, which keeps a long value
  // apart from the next: at 33 a move to 43 takes one step, but at 43 it goes on to 57.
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
  PutLine(f, "Mp - эпюра моментов основной системы от нагрузки;");
  PutLine(f, "M = X1*M1 + X2*M2 + X3*M3 + Mp - окончательная эпюра моментов;");
  PutLine(f, "dik - коэффициент канонических уравнений, перемещение по направлению Xi от Xk = 1;");
  PutLine(f, "Dip - свободный член, перемещение по направлению Xi от нагрузки;");
  PutLine(f, "S(A*B/EJ) - сумма по элементам интегралов произведения эпюр A и B, деленного на EJ,");
  PutLine(f, "            по правилу Симпсона по трем ординатам элемента;");
  PutLine(f, "dss = S(Ms*Ms/EJ), Dsp = S(Ms*Mp/EJ);");
  PutLine(f, "Q1, Q8, N1, N8 - поперечные и продольные силы у оснований колонн (сечения 1 и 8).");
  PutLine(f, "Длины в м, моменты в " + std::string(ForceUnit) + "*м, силы в " +
                 std::string(ForceUnit) + "; EJ - момент инерции, как он введен.");
  // The bound is fixed text here, while Holds arrives already decided in CheckFigures, so a change
  // of the tolerance has to be made in this sentence too.
  PutLine(f, "Относительная разность проверки - модуль разности, деленный на сумму модулей всех");
  PutLine(f, "слагаемых обеих частей; проверка выполнена, если она меньше 1E-06.");
}

static void PutElementTable(ReportFile& f, const TraceContent& t) {
  PutLine(f, "1. ТАБЛИЦА ЭЛЕМЕНТОВ");
  PutText(f, "e  =");
  PutNumber(f, t.e);
  PutLine(f, "м - смещение оси верхней части колонны от оси нижней, (bl - bu)/2");
  PutText(f, "ek =");
  PutNumber(f, t.ek);
  PutLine(f, "м - эксцентриситет крановой нагрузки, 0.4*bl");
  PutText(f, "Элемент");
  // The slot at 15 is skipped because the element names run across it: lengths stand at 43 and EJ
  // at 71.
  MoveTo(f, FirstSlot + SlotWidth);
  PutText(f, " Длина");
  MoveTo(f, FirstSlot + 2 * SlotWidth);
  PutText(f, " EJ");
  EndLine(f);
  for (int k = 1; k <= 10; ++k) {
    PutText(f, ElementNumber(k) + " " + std::string(ElementNames[k]));
    MoveTo(f, FirstSlot + SlotWidth);
    PutNumber(f, t.Length[k]);
    MoveTo(f, FirstSlot + 2 * SlotWidth);
    PutNumber(f, t.EJ[k]);
    EndLine(f);
  }
}

static void PutDiagram(ReportFile& f, std::string_view title, const TraceDiagram& d) {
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
    // The same column expression as in the header keeps each ordinate under its title. Elements
    // count from 1, but the three ordinates of an element count from 0.
    for (int j = 0; j < 3; ++j) {
      MoveTo(f, FirstSlot + j * SlotWidth);
      PutNumber(f, d[k][j]);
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

// "name =" and the value in its print form, on a line of its own.
static void PutNamedValue(ReportFile& f, std::string_view name, double value) {
  PutText(f, std::string(name) + " =");
  PutNumber(f, value);
  EndLine(f);
}

// d11*X1 + d12*X2 + d13*X3 + D1p = 0 with its numbers; a negative term after the first shows
// its sign as the operation.
static void PutEquation(ReportFile& f, const TraceCase& c, int i) {
  // The first coefficient has no operation before it and keeps its own sign. Coefficients 2, -3, 4
  // and free term -5 read as 2*X1 - 3*X2 + 4*X3 - 5 = 0.
  PutNumber(f, c.Coefficients[i][1]);
  PutText(f, "*X1");
  for (int k = 2; k <= 4; ++k) {
    // k = 4 stands for the free term, which takes no unknown after it. It is put on the left side,
    // so FreeTerms must hold Dip itself, not the negated value kept in column 4 of
    // CanonicalSystem::G.
    const double v = k <= 3 ? c.Coefficients[i][k] : c.FreeTerms[i];
    PutText(f, v < 0 ? " -" : " +");
    PutNumber(f, v < 0 ? -v : v);
    if (k <= 3) PutText(f, Indexed("*X", k));
  }
  PutLine(f, "= 0");
}

static void PutRedundants(ReportFile& f, const TraceCase& c) {
  for (int i = 1; i <= 3; ++i) PutNamedValue(f, Indexed("X", i), c.X[i]);
}

static void PutCase(ReportFile& f, const TraceCase& c, int number) {
  // No line end here: the load line continues the line that the number opens.
  PutText(f, Indexed("3.", number) + ". ");
  WriteLoadLine(f, c.LoadLine);
  PutDiagram(f, "Эпюра Mp в основной системе", c.Load);
  PutLine(f, "Коэффициенты dik и свободные члены Dip канонических уравнений:");
  // Each row gives its three coefficients and then its free term. The nested Indexed calls turn
  // "d", 1 and 2 into "d12"; the "p" is added after the index, as in "D1p".
  for (int i = 1; i <= 3; ++i) {
    for (int k = 1; k <= 3; ++k)
      PutNamedValue(f, Indexed(Indexed("d", i), k), c.Coefficients[i][k]);
    PutNamedValue(f, Indexed("D", i) + "p", c.FreeTerms[i]);
  }
  PutLine(f, "Канонические уравнения:");
  for (int i = 1; i <= 3; ++i) PutEquation(f, c, i);
  PutLine(f, "Лишние неизвестные:");
  // The redundants and the final diagram are printed in both branches. Without a solution the note
  // has to come first, since X then holds values carried over from an earlier case, or zeros, and
  // does not satisfy the equations above.
  if (c.Solved) {
    PutRedundants(f, c);
  } else {
    PutLine(f, NoSolutionText);
    PutLine(f,
            "Эпюра вычислена, как в отчете, с последними найденными значениями (нулями, пока "
            "их нет):");
    PutRedundants(f, c);
  }
  PutDiagram(f, "Окончательная эпюра M = X1*M1 + X2*M2 + X3*M3 + Mp", c.Final);
}

static void PutFigure(ReportFile& f, std::string_view name, double value) {
  PutText(f, "    " + std::string(name));
  // The longest label, with its indent, fills 46 columns and so passes the zone start at 43; 57 is
  // the first zone start that suits every label.
  MoveTo(f, FigureSlot);
  PutNumber(f, value);
  EndLine(f);
}

static void PutCheck(ReportFile& f, std::string_view title, std::string_view left,
                     std::string_view right, const CheckFigures& c) {
  PutLine(f, std::string(title) + ": " + (c.Holds ? "выполнена" : "не выполнена"));
  PutFigure(f, left, c.Left);
  PutFigure(f, right, c.Right);
  PutFigure(f, "разность", c.Difference);
  PutFigure(f, "относительная разность", c.Relative);
}

static void PutCaseChecks(ReportFile& f, const TraceCase& c, int number) {
  const CaseCheckFigures& k = c.Checks;
  PutText(f, Indexed("4.", number) + ". ");
  WriteLoadLine(f, c.LoadLine);
  PutCheck(f, "Универсальная проверка коэффициентов", "dss = S(Ms*Ms/EJ)", "сумма всех dik",
           k.Universal);
  PutCheck(f, "Проверка свободных членов", "Dsp = S(Ms*Mp/EJ)", "D1p + D2p + D3p", k.Column);
  // Deformation is empty for a case without a solution and may be dereferenced only after this
  // test. The two static checks below are printed either way.
  if (k.Deformation)
    PutCheck(f, "Деформационная проверка", "S(M*Ms/EJ)", "должно быть", *k.Deformation);
  else
    PutLine(f, "Деформационная проверка: " + std::string(NoSolutionText));
  PutCheck(f, "Статическая проверка, горизонтальные силы", "Q1 + Q8",
           "сумма нагрузок, направленных слева направо", k.Horizontal);
  PutCheck(f, "Статическая проверка, вертикальные силы", "N1 + N8",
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
  // Both loops number the cases by position from 1, so 3.2 and 4.2 speak of the same case. With no
  // cases the two headings still appear.
  for (std::size_t n = 0; n < trace.Cases.size(); ++n) {
    PutCase(f, trace.Cases[n], static_cast<int>(n) + 1);
    EndLine(f);
  }
  PutLine(f, "4. ПРОВЕРКИ");
  for (std::size_t n = 0; n < trace.Cases.size(); ++n) {
    PutCaseChecks(f, trace.Cases[n], static_cast<int>(n) + 1);
    EndLine(f);
  }
}
