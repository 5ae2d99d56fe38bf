/*
 * Lays out the combination sheet as lines of fixed columns: names of the loads, their forces, the
 * rows of each kind, the governing rows and a closing note. Text goes into one ReportFile, whose
 * Column is the place of the next character, counted from 1. Pieces of a line must therefore be
 * put from left to right, and EndLine closes the line before the next begins. PutSections drives
 * the rows of the kinds and the governing rows alike and leaves the row itself to a callback;
 * PutCriterion and PutValues do the shared part. WriteCombinationsHead comes before either the
 * sheet or WriteNoCombinations.
 */
#include "combinations/combinations_sheet.h"

#include <algorithm>

#include "report/load_line.h"
#include "report/number_forms.h"
#include "report/report_head.h"
#include "report/text_lines.h"

// A value of the load table stands in a cell 10 characters wide with its decimal point in the
// cell's sixth column; a value of a combination in a report cell 12 wide, its point in the
// eighth. A column's letter stands over the point.
static constexpr int NarrowWidth = 10;
static constexpr int NarrowPoint = 6;
static constexpr int CellWidth = 12;
static constexpr int PointInCell = 8;
// Free text wraps here, and the load table fills it exactly: 10 columns for load and factor plus
// nine cells of 10.
static constexpr int LineWidth = 100;

static void PadTo(ReportFile& f, int column) {
  // Text that already reaches the column gets no blanks, so an overlong label pushes the rest of
  // its line to the right and nothing is cut.
  if (f.Column < column) PutText(f, std::string(column - f.Column, ' '));
}

static std::string FactorText(double factor) { return ApplyDigitPattern(factor, "0.0"); }
// gamma_f and bl as typed, to the digits they need.
static std::string TypedText(double x) { return ApplyDigitPattern(x, "0.0####"); }

std::string CombinationCell(double v) {
  const std::string printed = ApplyDigitPattern(v, ValuePattern);
  // Counts the digits before the point, past any blank or minus in front, which needs a point in
  // what ValuePattern prints.
  const int integerDigits =
      static_cast<int>(printed.find('.')) - static_cast<int>(printed.find_first_not_of(" -"));
  // A negative value gets one blank less to make room for its minus. The integer part is then
  // filled to four digits: 7 takes three blanks, 123 takes one, 12345 none, and from five digits
  // on the point moves right by one column for each extra digit.
  std::string cell = v < 0 ? " " : "  ";
  cell.append(std::max(0, 4 - integerDigits), ' ');
  return cell + printed;
}

static void PutCombinationCell(ReportFile& f, double v) {
  PutAscii(f, [v](std::string& out) { out += CombinationCell(v); });
}

// The cell without its first two columns, which are blank for every value of less than
// 10000 in magnitude.
static std::string NarrowCell(double v) {
  std::string cell = CombinationCell(v);
  // Drops at most two blanks and stops at the first character of the number, so a wide value keeps
  // its sign and digits and makes the cell longer than 10.
  cell.erase(0, std::min<std::size_t>(CellWidth - NarrowWidth, cell.find_first_not_of(' ')));
  return cell;
}

std::string SectionHeading(int section) {
  // Sections count up from the base, the textbooks' down from the top, so 2 gives "Сечение 2
  // (3-3)". The empty entry fills index 0; the section must be 1 to 4.
  static constexpr const char* Textbook[] = {"", "4-4, база", "3-3", "2-2", "1-1"};
  return "Сечение " + std::to_string(section) + " (" + Textbook[section] + ")";
}

void WriteCombinationsHead(ReportFile& f, std::string_view code, std::string_view studentName,
                           std::string_view groupName, std::string_view linkWarning) {
  PutLine(f, "ТАБЛИЦА РАСЧЕТНЫХ УСИЛИЙ И ИХ СОЧЕТАНИЙ В СЕЧЕНИЯХ ЛЕВОЙ КОЛОННЫ");
  PutLine(f, "Сочетания нагрузок по " + std::string(code));
  EndLine(f);
  WriteStudentLine(f, studentName, groupName);
  EndLine(f);
  if (linkWarning.empty()) return;
  for (const std::string& line : WrapWords(linkWarning, LineWidth)) PutLine(f, line);
  EndLine(f);
}

static void PutLoadNames(ReportFile& f) {
  PutLine(f, "Нагрузки:");
  PutLine(f, "  1   постоянная (собственный вес шатра)");
  PutLine(f, "  2   снеговая");
  PutLine(f, "  3   Dmax на левой колонне");
  PutLine(f, "  4   Dmax на правой колонне");
  PutLine(f, "  5±  T на левой колонне (5+ и 5- - два направления силы)");
  PutLine(f, "  6±  T на правой колонне (6+ и 6-)");
  PutLine(f, "  7   ветер слева");
  PutLine(f, "  8   ветер справа");
  EndLine(f);
}

// The load table: the load and its factor in columns 1 to 10, then M, N, Q at section 1 and
// M, N at sections 2, 3 and 4.
static constexpr int LoadCellsFrom = 11;

static void PutLoadTableHeader(ReportFile& f) {
  PutLine(f, "Усилия от нагрузок (M в " + std::string(ForceUnit) + "·м, N и Q в " +
                 std::string(ForceUnit) + ")");
  int first = LoadCellsFrom;
  for (int section = 1; section <= 4; ++section) {
    const int width = NarrowWidth * (section == 1 ? 3 : 2);
    const std::string caption = SectionHeading(section);
    // Centres the caption over its section's cells, counting characters because a Cyrillic letter
    // takes two bytes in UTF-8. The caption of section 1 has 21 characters in 30 columns, so it
    // starts at 11 + 4 = 15.
    PadTo(f, first + (width - CountUtf8Characters(caption)) / 2);
    PutText(f, caption);
    first += width;
  }
  EndLine(f);
  PutText(f, "Нагр. psi");
  // The count runs on through all sections: M of section 2 is cell 3 and its letter stands in
  // column 11 + 30 + 6 - 1 = 46, the sixth column of the cell that begins at 41.
  int cell = 0;
  for (int section = 1; section <= 4; ++section)
    for (std::string_view letter : section == 1 ? std::vector<std::string_view>{"M", "N", "Q"}
                                                : std::vector<std::string_view>{"M", "N"}) {
      PadTo(f, LoadCellsFrom + NarrowWidth * cell++ + NarrowPoint - 1);
      PutText(f, letter);
    }
  EndLine(f);
}

static void PutLoadRow(ReportFile& f, const LoadForcesRow& row) {
  PutText(f, "  " + row.Load);
  PadTo(f, 7);
  PutText(f, FactorText(row.Factor));
  PadTo(f, LoadCellsFrom);
  for (int section = 1; section <= 4; ++section) {
    PutText(f, NarrowCell(row.M[section]));
    PutText(f, NarrowCell(row.N[section]));
    if (section == 1) PutText(f, NarrowCell(row.Q1));
  }
  EndLine(f);
}

// A row of a kind: the criterion from column 3, the loads from 13, the values from 45; a row
// of the governing forces has the kind from 13, the loads from 27 and the values from 59.
static constexpr int CriterionFrom = 3;
static constexpr int KindFrom = 13;

// Where a row's loads (or its reason for having none) and its first value cell begin. Both layouts
// leave 32 columns for the loads; the governing rows stand 14 columns further right to make room
// for the kind.
struct RowColumns {
  int Loads;
  int Cells;
};
static constexpr RowColumns KindColumns = {13, 45};
static constexpr RowColumns GoverningColumns = {27, 59};

static void PutRowHeader(ReportFile& f, RowColumns columns, bool withKind) {
  PadTo(f, CriterionFrom);
  PutText(f, "Усилие");
  if (withKind) {
    PadTo(f, KindFrom);
    PutText(f, "Сочетание");
  }
  PadTo(f, columns.Loads);
  PutText(f, "Нагрузки");
  for (int cell = 0; cell < 3; ++cell) {
    PadTo(f, columns.Cells + CellWidth * cell + PointInCell - 1);
    PutText(f, cell == 0 ? "M" : cell == 1 ? "N" : "Q");
  }
  EndLine(f);
}

// The bolts' line under their row's values, from the loads' column of the kinds' rows.
static void PutBoltsLine(ReportFile& f, const BoltsValues& bolts) {
  PadTo(f, KindColumns.Loads);
  const std::string unit(ForceUnit);
  // The same bound as for BoltsInTension: Z = 0 counts as no tension, and then Z/bl is not
  // printed.
  if (bolts.Z > 0)
    PutText(f, "Z = s·M + N·bl/2 = " + ValueText(bolts.Z) + " " + unit +
                   "·м; в болтах одной ветви Z/bl = " + ValueText(bolts.BoltForce) + " " + unit);
  else
    PutText(f, "растяжения в анкерных болтах нет (Z = " + ValueText(bolts.Z) +
                   " <= 0), болты ставятся по конструкции");
  EndLine(f);
}

static void PutValues(ReportFile& f, RowColumns columns, int section,
                      const std::optional<CombinationValues>& values, std::string_view reason) {
  PadTo(f, columns.Loads);
  if (!values) {
    PutText(f, reason.empty() ? std::string("—") : "— " + std::string(reason));
  } else {
    PutText(f, values->Loads);
    PadTo(f, columns.Cells);
    PutCombinationCell(f, values->M);
    PutCombinationCell(f, values->N);
    // Shear is printed at the base only; elsewhere the Q column stays empty under its letter.
    if (section == 1) PutCombinationCell(f, values->Q);
  }
  EndLine(f);
  if (values && values->Bolts) PutBoltsLine(f, *values->Bolts);
}

// The line before the anchor-bolt rows: the permanent load's factor there.
static void PutBoltsHeading(ReportFile& f, const CombinationsFacts& facts) {
  PadTo(f, CriterionFrom);
  // With gamma_f = 1.1 the line ends in "0.9 / 1.1 = 0.818".
  PutText(f, "анкерные болты: нагрузка 1 с коэффициентом k = 0.9 / gamma_f = 0.9 / " +
                 TypedText(facts.RoofLoadFactor) + " = " +
                 ApplyDigitPattern(facts.AnchorFactor, "0.000"));
  EndLine(f);
}

// Rows of one section after another, each section under its heading, with the bolts' line.
template <class Row, class PutRow>
static void PutSections(ReportFile& f, const CombinationsFacts& facts, const std::vector<Row>& rows,
                        PutRow putRow) {
  // Only neighbours are compared, so rows of one section must stand together and its bolts' rows
  // side by side; a section that came back later would get a second heading. Rows of sections 1,
  // 1, 2 give a heading, two rows, a blank line, a heading and a row. The callback must end its
  // own line.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == 0 || rows[i].Section != rows[i - 1].Section) {
      if (i > 0) EndLine(f);
      PutLine(f, SectionHeading(rows[i].Section));
    }
    if (rows[i].AnchorBolts && (i == 0 || !rows[i - 1].AnchorBolts)) PutBoltsHeading(f, facts);
    putRow(rows[i]);
  }
  EndLine(f);
}

// A bolts' row names what it seeks on a line of its own: the name is wider than the column.
static void PutCriterion(ReportFile& f, std::string_view criterion, bool anchorBolts) {
  PadTo(f, CriterionFrom);
  PutText(f, criterion);
  // The kind or the loads then start on the next line, at their usual columns.
  if (anchorBolts) EndLine(f);
}

static void PutCombinationBlock(ReportFile& f, const CombinationsFacts& facts,
                                const CombinationBlock& block) {
  for (const std::string& line : block.Heading) PutLine(f, line);
  PutRowHeader(f, KindColumns, false);
  PutSections(f, facts, block.Rows, [&](const CombinationRow& row) {
    PutCriterion(f, row.Criterion, row.AnchorBolts);
    PutValues(f, KindColumns, row.Section, row.Values, row.Reason);
  });
}

// The heading says what the closing note's ninth point says.
static void PutGoverning(ReportFile& f, const CombinationsSheet& sheet) {
  if (sheet.Facts.Ranked) {
    PutLine(f, "Расчетные усилия: строки единственного вида сочетаний, кроме \"—\" и строк");
    PutLine(f, "анкерных болтов без растяжения");
  } else {
    PutLine(f, "Расчетные усилия: строки тех видов сочетаний, которые строка другого вида");
    PutLine(f, "не превосходит одновременно по искомому и по соответствующему усилию");
  }
  PutRowHeader(f, GoverningColumns, true);
  PutSections(f, sheet.Facts, sheet.Governing, [&](const GoverningSheetRow& row) {
    if (row.Rows.empty()) {
      PutCriterion(f, row.Criterion, row.AnchorBolts);
      PutValues(f, GoverningColumns, row.Section, std::nullopt, row.Reason);
    }
    // With two governing kinds the criterion is repeated, so each pair of forces can be read
    // alone.
    for (const GoverningValues& g : row.Rows) {
      PutCriterion(f, row.Criterion, row.AnchorBolts);
      PadTo(f, KindFrom);
      PutText(f, g.Kind);
      PutValues(f, GoverningColumns, row.Section, g.Values, "");
    }
  });
}

// Only the code's name, the unit, gamma_f, k and bl are filled in; the rest is fixed text broken
// into lines by hand. It states the rules of the search, so a change to those rules needs a change
// here, and point 9 must agree with the heading in PutGoverning.
static void PutClosingNote(ReportFile& f, const CombinationsFacts& facts) {
  const std::string unit(ForceUnit);
  const std::string k = ApplyDigitPattern(facts.AnchorFactor, "0.000");
  const std::string gammaF = TypedText(facts.RoofLoadFactor);
  PutLine(f, "Примечания");
  PutLine(f,
          "1. Сечения левой колонны пронумерованы, как в отчете статического расчета: 1 - у базы,");
  PutLine(f,
          "   2 - под уступом, 3 - над уступом, 4 - верх колонны; в скобках - номера учебников,");
  PutLine(f,
          "   считающих сверху (1-1 - верх колонны, 4-4 - база). По симметрии рамы таблица правой");
  PutLine(f, "   колонны такая же.");
  // For section 1 of the left column, 9 - s is section 8 of the frame: the M and N of load 3 there
  // are those of load 4 here, and Q is reversed.
  PutLine(f, "2. Нагрузки 4, 6 и 8 - зеркальные отражения нагрузок 3, 5 и 7 относительно середины");
  PutLine(
      f, "   пролета: их усилия в сечении s равны усилиям нагрузок 3, 5 и 7 в сечении 9 - s рамы,");
  PutLine(f, "   M и N с тем же знаком, Q с обратным.");
  PutLine(
      f,
      "3. Тормозная сила T действует в обе стороны: 5- и 6- - усилия 5+ и 6+ с обратным знаком;");
  PutLine(f, "   5+ - направление T, принятое в статическом расчете.");
  PutLine(f, "4. Сочетания составлены по " + facts.Code + ". Нагрузка 1 входит в каждое сочетание");
  PutLine(f, "   с коэффициентом 1, в строках анкерных болтов - с k. Кратковременные нагрузки:");
  PutLine(
      f,
      "   снеговая (2); крановая - одна из нагрузок 3 или 4 и, возможно, одна из 5+, 5-, 6+, 6-");
  PutLine(
      f, "   (тормозная сила без вертикального давления крана не действует и может быть приложена");
  PutLine(f, "   к любой колонне), вместе - одна нагрузка; ветровая - одна из нагрузок 7 или 8.");
  PutLine(f, "   Вклад нагрузки - сумма ее составляющих, каждая со своим коэффициентом.");
  // Points 5 and 9 have a wording for each code but keep their numbers. Under ranking,
  // contributions of 50, 30 and 10 enter as 50, 27 and 7.
  if (facts.Ranked) {
    PutLine(f,
            "5. Сочетание: нагрузка 1 и любое число вошедших кратковременных нагрузок. Их вклады");
    PutLine(
        f,
        "   в искомое усилие при коэффициенте 1.0 упорядочены по убыванию: первая нагрузка входит");
    PutLine(
        f,
        "   с коэффициентом 1.0, вторая - с 0.9, остальные - с 0.7 (п. 6.4); при равных вкладах");
    PutLine(f, "   больший коэффициент получает нагрузка с меньшим номером. Коэффициент, отличный");
    PutLine(f, "   от 1.0, указан в списке нагрузок после знака \"·\".");
  } else {
    PutLine(f, "5. Сочетание с psi = 1.0: нагрузка 1 и не более одной кратковременной нагрузки");
    PutLine(f,
            "   с коэффициентом 1.0. Сочетание с psi = 0.9: нагрузка 1 и не менее двух вошедших");
    PutLine(
        f,
        "   кратковременных нагрузок, каждая с коэффициентом 0.9; где их меньше двух, стоит \"—\".");
  }
  PutLine(
      f,
      "6. Крановые нагрузки, как они введены, уже содержат коэффициент сочетаний для двух кранов");
  PutLine(f, "   (0.85 или 0.95); коэффициенты сочетаний нагрузок умножают их.");
  PutLine(f,
          "7. Каждая строка делает наибольшим искомое усилие; соответствующее решает при нулевом");
  PutLine(
      f, "   вкладе и при равенстве. s = +1 для строки \"+\", -1 для строки \"-\"; N+ растягивает");
  PutLine(
      f, "   элемент, сжатие - это -N. Кратковременная нагрузка входит в сочетание строки, только");
  PutLine(
      f,
      "   если ее вклад в искомое усилие неблагоприятен. Где сочетания нет, после \"—\" сказано,");
  PutLine(f, "   почему.");
  PutLine(f, "   +Mmax, -Mmax: искомое s·M, входит нагрузка с s·M > 0; соответствующее - большее");
  PutLine(f, "      сжатие; \"—\", если у суммы s·M <= 0.");
  PutLine(f,
          "   Nmax, +M и Nmax, -M: искомое - сжатие -N среди сочетаний, у суммы которых s·M > 0;");
  PutLine(f, "      входит нагрузка с N < 0; соответствующее - большее s·M; \"—\", если таких");
  PutLine(f, "      сочетаний нет или сжатия нет.");
  PutLine(f, "   Qmax (сечение 1): наибольшая |Q|; испробованы оба направления, в каждом входят");
  PutLine(f, "      нагрузки, чья Q направлена так же, и направление учитывается, только если так");
  PutLine(f, "      направлена и сумма; соответствующее - больший |M|.");
  // N is positive in tension, so compression lowers Z. With s = +1, M = 200, N = -300 and bl = 1,
  // Z = 200 - 150 = 50 and Z/bl = 50; with bl = 1.5, Z = 200 - 225 = -25 and the bolts are not
  // pulled.
  PutLine(f, "   Анкерные болты, +M и -M (сечение 1): искомое Z = s·M + N·bl/2 - растяжение ветви");
  PutLine(f,
          "      с болтами, умноженное на расстояние между ветвями, принятое равным ширине нижней");
  PutLine(f, "      части bl = " + TypedText(facts.LowerWidth) +
                 " м, среди сочетаний, у суммы которых s·M > 0; входит нагрузка");
  PutLine(f,
          "      с s·M + N·bl/2 > 0; соответствующее - большее s·M; \"—\", если таких сочетаний");
  PutLine(f, "      нет. Под строкой - Z и растяжение болтов одной ветви Z/bl. Если и наибольшее");
  PutLine(f,
          "      Z <= 0, растяжения в болтах нет: усилия строки показаны, но в расчетные усилия");
  PutLine(f, "      она не входит, болты ставятся по конструкции.");
  PutLine(f, "      Нагрузка 1 - с коэффициентом надежности 0.9 вместо gamma_f = " + gammaF + ",");
  PutLine(f, "      с которым она введена: k = 0.9 / gamma_f = " + k + ".");
  // In the +Mmax row, for example, a load with M = 0 and N = -20 enters, because it adds
  // compression.
  PutLine(f,
          "   Нагрузка с нулевым вкладом в искомое усилие входит, если ухудшает соответствующее.");
  PutLine(f,
          "8. При равных искомых усилиях взято сочетание с более неблагоприятным соответствующим,");
  PutLine(
      f, "   затем с меньшим числом составляющих (в \"1, 3, 5+\" их три), затем с меньшим списком");
  PutLine(
      f, "   номеров (\"1, 2, 3, 8\" раньше \"1, 2, 4, 7\", \"+\" раньше \"-\" при одном номере).");
  if (facts.Ranked) {
    // With a single kind there is no other row to beat one, so only rows without a combination or
    // without tension drop out.
    PutLine(f, "9. Расчетные усилия - строки единственного вида сочетаний, кроме \"—\" и строк");
    PutLine(f, "   анкерных болтов без растяжения (Z <= 0).");
  } else {
    // Sought and accompanying forces of 120 and 80 for one kind against 110 and 95 for the other
    // leave both rows; 120 and 95 against 110 and 80 leave only the first.
    PutLine(
        f,
        "9. Расчетные усилия: для каждого сечения и строки - строки тех видов сочетаний, которые");
    PutLine(f,
            "   строка другого вида не превосходит одновременно по искомому и по соответствующему");
    PutLine(
        f,
        "   усилию: одна, если другая хуже по обоим, две, если каждая хуже по одному; при равенстве");
    PutLine(f, "   обоих - psi = 1.0; \"—\" и строки анкерных болтов без растяжения (Z <= 0)");
    PutLine(f, "   не учитываются. Эти пары усилий берутся в расчет колонны.");
  }
  // Sums of doubles can differ in the last digits with the order of the terms, so the order is
  // part of the result.
  PutLine(
      f,
      "10. Суммы: нагрузка 1, затем составляющие кратковременных нагрузок в порядке их номеров,");
  PutLine(f,
          "   каждая со своим коэффициентом. Правила знаков - как в отчете статического расчета;");
  PutLine(f, "   M в " + unit + "·м, N и Q в " + unit + ".");
}

void WriteCombinationsSheet(ReportFile& f, const CombinationsSheet& sheet) {
  PutLoadNames(f);
  PutLoadTableHeader(f);
  for (const LoadForcesRow& row : sheet.Loads) PutLoadRow(f, row);
  // The loads' rows end only their own lines, hence the blank line after them; a block gets its
  // closing blank line inside PutSections.
  EndLine(f);
  for (const CombinationBlock& block : sheet.Blocks) PutCombinationBlock(f, sheet.Facts, block);
  PutGoverning(f, sheet);
  PutClosingNote(f, sheet.Facts);
}

void WriteNoCombinations(ReportFile& f, std::string_view reason) {
  for (const std::string& line : WrapWords(reason, LineWidth)) PutLine(f, line);
}
