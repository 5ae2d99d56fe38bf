/*
 * Lays out the left column's forces and combinations as fixed-width text, one row at a time,
 * straight into the report file. Nothing is calculated here: forces, factors and load lists arrive
 * ready in CombinationsSheet and are printed in the order they are stored. The file's current
 * column is the shared state; rows and headers line up because both are placed from the same cell
 * constants. The caller writes the head first, then either the whole sheet or the single line that
 * replaces it.
 */
#include "report/combinations_sheet.h"

#include "report/load_line.h"
#include "report/number_forms.h"
#include "report/report_head.h"

// Every value stands in a report cell 12 characters wide with its decimal point in the cell's
// eighth column; a column's letter stands over the point.
static constexpr int CellWidth = 12;
// Follows from ValueCell: for 5 the pad is five spaces, the pattern's own space and the digit take
// columns 6 and 7, and the point falls in column 8.
static constexpr int PointInCell = 8;

// Columns count from 1, and the next text starts exactly at `column`. When the line has already
// reached or passed it, nothing is written, so overlong text pushes the rest of the row to the
// right.
static void PadTo(ReportFile& f, int column) {
  if (f.Column < column) PutText(f, std::string(column - f.Column, ' '));
}

static std::string FactorText(double factor) { return ApplyDigitPattern(factor, "0.0"); }

void WriteCombinationsHead(ReportFile& f, std::string_view studentName,
                           std::string_view groupName) {
  PutLine(f, "ТАБЛИЦА РАСЧЕТНЫХ УСИЛИЙ И ИХ СОЧЕТАНИЙ В СЕЧЕНИЯХ ЛЕВОЙ КОЛОННЫ");
  EndLine(f);
  WriteStudentLine(f, studentName, groupName);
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
  // Captions are centred over their section's cells: section 1 spans 36 columns from 11, so its
  // caption starts at 11 + 13 = 24; section 2 spans 24 from 47 and starts at 54.
  int first = LoadCellsFrom;
  for (int section = 1; section <= 4; ++section) {
    const int width = CellWidth * (section == 1 ? 3 : 2);
    constexpr int CaptionLength = 9;  // "Сечение k"
    PadTo(f, first + (width - CaptionLength) / 2);
    PutText(f, "Сечение " + std::to_string(section));
    first += width;
  }
  EndLine(f);
  PutText(f, "Нагр. psi");
  // Runs on across the sections, 0 to 8, because the cells stand side by side. The letters land at
  // 11 + 7 = 18 for the first M, then at 30, 42, 54 and so on.
  int cell = 0;
  for (int section = 1; section <= 4; ++section)
    for (std::string_view letter : section == 1 ? std::vector<std::string_view>{"M", "N", "Q"}
                                                : std::vector<std::string_view>{"M", "N"}) {
      PadTo(f, LoadCellsFrom + CellWidth * cell++ + PointInCell - 1);
      PutText(f, letter);
    }
  EndLine(f);
}

// The cells are joined without padding between them, so the values stay under their letters only
// while each ValueCell is CellWidth wide. Their order, with Q after section 1 alone, must match
// PutLoadTableHeader.
static void PutLoadRow(ReportFile& f, const LoadForcesRow& row) {
  PutText(f, "  " + row.Load);
  PadTo(f, 7);
  PutText(f, FactorText(row.Factor));
  PadTo(f, LoadCellsFrom);
  for (int section = 1; section <= 4; ++section) {
    PutText(f, ValueCell(row.M[section]));
    PutText(f, ValueCell(row.N[section]));
    if (section == 1) PutText(f, ValueCell(row.Q1));
  }
  EndLine(f);
}

// A combination row: section, criterion and loads in columns 1 to 34, then M, N and, at
// section 1, Q.
static constexpr int CombinationCellsFrom = 35;

// The wording depends on the block's position, not on its factor: index 0 is the kind with at most
// one short-term load. The factor is merely printed.
static void PutCombinationHeader(ReportFile& f, int index, double factor) {
  const std::string psi = "psi = " + FactorText(factor);
  if (index == 0)
    PutLine(f, "Сочетания с " + psi +
                   ": нагрузка 1 и не более одной кратковременной нагрузки с коэффициентом " +
                   FactorText(factor));
  else
    PutLine(f, "Сочетания с " + psi + ": нагрузка 1 и не менее двух кратковременных нагрузок, " +
                   "каждая с коэффициентом " + FactorText(factor));
  PutText(f, "Сечение  Усилие   Нагрузки");
  for (int cell = 0; cell < 3; ++cell) {
    PadTo(f, CombinationCellsFrom + CellWidth * cell + PointInCell - 1);
    PutText(f, cell == 0 ? "M" : cell == 1 ? "N" : "Q");
  }
  EndLine(f);
}

static void PutCombinationRow(ReportFile& f, const CombinationRow& row) {
  PutText(f, "   " + std::to_string(row.Section));
  // Columns 10 and 19 are where the second and third words of the heading begin. The load list has
  // 16 columns before the cells; "1, 2, 3, 5-, 7" takes 14.
  PadTo(f, 10);
  PutText(f, row.Criterion);
  PadTo(f, 19);
  PutText(f, row.Loads);
  PadTo(f, CombinationCellsFrom);
  PutText(f, ValueCell(row.M));
  PutText(f, ValueCell(row.N));
  if (row.Section == 1) PutText(f, ValueCell(row.Q));
  EndLine(f);
}

static void PutCombinationBlock(ReportFile& f, int index, const CombinationBlock& block) {
  PutCombinationHeader(f, index, block.Factor);
  for (std::size_t i = 0; i < block.Rows.size(); ++i) {
    // A blank line separates the sections. Rows are compared with their predecessor only, so the
    // rows of one section must be adjacent in the block.
    if (i > 0 && block.Rows[i].Section != block.Rows[i - 1].Section) EndLine(f);
    PutCombinationRow(f, block.Rows[i]);
  }
  EndLine(f);
}

// The note is fixed text apart from the force unit. The factors 1.0 and 0.9 are spelled out in it,
// while the block headings print Factor, so a change of factors or of selection rules has to be
// repeated here.
static void PutClosingNote(ReportFile& f) {
  const std::string unit(ForceUnit);
  PutLine(f, "Примечания");
  PutLine(f, "1. Сечения левой колонны пронумерованы, как в отчете статического расчета: 1 - у базы,");
  PutLine(f, "   2 - под уступом, 3 - над уступом, 4 - верх колонны. В учебниках сечения колонны часто");
  PutLine(f, "   нумеруют сверху: сечению 4 там отвечает 1-1, 3 - 2-2, 2 - 3-3, 1 - 4-4. По симметрии");
  PutLine(f, "   рамы таблица правой колонны такая же.");
  // Sections run up the left column and down the right one, so s and 9 - s are at the same level:
  // 1 pairs with 8, 4 with 5.
  PutLine(f, "2. Нагрузки 4, 6 и 8 - зеркальные отражения нагрузок 3, 5 и 7 относительно середины");
  PutLine(f, "   пролета: их усилия в сечении s равны усилиям нагрузок 3, 5 и 7 в сечении 9 - s рамы,");
  PutLine(f, "   M и N с тем же знаком, Q с обратным.");
  PutLine(f, "3. Тормозная сила T действует в обе стороны: 5- и 6- - усилия 5+ и 6+ с обратным знаком;");
  PutLine(f, "   5+ - направление T, принятое в статическом расчете.");
  PutLine(f, "4. Нагрузка 1 входит в каждое сочетание с коэффициентом 1. Кратковременные нагрузки:");
  PutLine(f, "   снеговая (2); крановая - одна из нагрузок 3 или 4 и, возможно, одна из 5+, 5-, 6+, 6-");
  PutLine(f, "   (тормозная сила без вертикального давления крана не действует и может быть приложена");
  PutLine(f, "   к любой колонне); ветровая - одна из нагрузок 7 или 8.");
  PutLine(f, "5. Сочетание с psi = 1.0: нагрузка 1 и не более одной кратковременной нагрузки");
  PutLine(f, "   с коэффициентом 1.0. Сочетание с psi = 0.9: нагрузка 1 и не менее двух кратковременных");
  PutLine(f, "   нагрузок, каждая с коэффициентом сочетаний 0.9.");
  PutLine(f, "6. В каждом сечении перебраны все допустимые сочетания: +Mmax - наибольший M, -Mmax -");
  PutLine(f, "   наименьший M, Nmax - наибольшее сжатие (наименьшее N: N+ растягивает элемент), Nmin -");
  PutLine(f, "   наименьшее сжатие (наибольшее N), Qmax - наибольший по абсолютной величине Q.");
  PutLine(f, "   Остальные усилия строки - соответствующие: от тех же нагрузок с теми же коэффициентами.");
  PutLine(f, "7. Из сочетаний с равными значениями взято то, в котором меньше нагрузок, а при равном");
  PutLine(f, "   числе нагрузок - то, чей список номеров меньше при сравнении номер за номером");
  PutLine(f, "   (\"1, 2, 3, 8\" раньше \"1, 2, 4, 7\"), \"+\" раньше \"-\" при одном номере.");
  PutLine(f, "8. Правила знаков - как в отчете статического расчета; M в " + unit + "·м, N и Q в " +
                 unit + ".");
}

void WriteCombinationsSheet(ReportFile& f, const CombinationsSheet& sheet) {
  PutLoadNames(f);
  PutLoadTableHeader(f);
  for (const LoadForcesRow& row : sheet.Loads) PutLoadRow(f, row);
  EndLine(f);
  // The position in Blocks becomes the index that picks the heading's wording, so swapping the two
  // blocks would put the wrong rule above each.
  for (std::size_t i = 0; i < sheet.Blocks.size(); ++i)
    PutCombinationBlock(f, static_cast<int>(i), sheet.Blocks[i]);
  PutClosingNote(f);
}

void WriteNoCombinations(ReportFile& f, std::string_view reason) { PutLine(f, reason); }
