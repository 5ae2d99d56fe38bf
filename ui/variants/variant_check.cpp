/*
 * Decides whether a handed-in report is genuine and was computed from its own student's row of the
 * variants file. ReadVariantTable turns the file into rows; JudgeVariantReport then recovers the
 * window's texts from a report's bytes, looks up the rows by name and group, and compares the
 * fifteen numbers. Its judgement carries indices into table.Rows, so CheckSheetRow must get the
 * same table with its rows in the same order. Numbers on both sides go through ReadLeadingNumber
 * and are compared as exact doubles, with no tolerance.
 */
#include "ui/variants/variant_check.h"

#include <algorithm>

#include "ui/report_check/report_check.h"
#include "ui/run/box_input.h"
#include "ui/variants/variant_files.h"

VariantTable ReadVariantTable(GroupBytes source) {
  VariantTable table;
  GroupFile file = OpenGroupFile(std::move(source), VariantColumns, VariantNumberColumns);
  table.Encoding = file.Encoding;
  table.Separator = file.Separator;
  // Gives file.Columns.size() for a name the header lacks, so the result has to be tested before
  // it is used as an index.
  const auto column = [&](std::string_view name) {
    return std::size_t(std::find(file.Columns.begin(), file.Columns.end(), name) -
                       file.Columns.begin());
  };
  if (file.Fault.empty() &&
      (column("name") == file.Columns.size() || column("group") == file.Columns.size()))
    file.Fault = "в строке заголовка нет столбцов name и group: по ним отчет находит свой вариант";
  if (!file.Fault.empty()) {
    table.Fault = file.Fault;
    return table;
  }
  GroupRow row;
  while (ReadGroupRow(file, row)) {
    // A row that cannot be read costs only itself: its fault is kept with its line number and
    // reading goes on, while table.Fault is for the file as a whole.
    if (!row.Fault.empty()) {
      table.RowFaults.push_back("строка " + std::to_string(row.Line) + ": " + row.Fault);
      continue;
    }
    VariantRow variant;
    variant.Line = row.Line;
    variant.Name = row.Cells[column("name")];
    variant.Group = row.Cells[column("group")];
    for (std::size_t k = 0; k < NumberBoxes.size(); ++k) {
      const std::size_t at = column(NumberBoxes[k].Symbol);
      if (at < row.Cells.size()) variant.Texts[k] = row.Cells[at];
      variant.Values[k] = ReadLeadingNumber(variant.Texts[k]);
    }
    table.Rows.push_back(std::move(variant));
  }
  table.DecimalCommaRead = file.DecimalCommaRead;
  // A fault found here arose while the rows were read, since an earlier one has already returned;
  // the rows read before it stay in the table.
  if (!file.Fault.empty()) table.Fault = file.Fault;
  return table;
}

static std::string RowName(const VariantRow& row) {
  return row.Name + " гр " + row.Group + " (строка " + std::to_string(row.Line) + ")";
}

static std::string LineList(const VariantTable& table, const std::vector<std::size_t>& rows) {
  std::string text;
  for (std::size_t i : rows)
    text += (text.empty() ? "" : ", ") + std::to_string(table.Rows[i].Line);
  return text;
}

// Whose variant the values are: every row that holds them all.
static std::string OwnerOf(const std::array<double, NumberBoxes.size()>& values,
                           const VariantTable& table) {
  std::string owners;
  // The count picks the separator, none before the first owner, and then the singular or plural
  // wording.
  unsigned count = 0;
  for (const VariantRow& row : table.Rows)
    if (row.Values == values) owners += (count++ == 0 ? "" : ", ") + RowName(row);
  if (count == 0) return "таких исходных данных нет ни в одном варианте файла";
  return (count == 1 ? "это вариант студента " : "это вариант студентов ") + owners;
}

// Each check returns at once when it fails: a report at all, one that matches its own calculation,
// exactly one student row, equal values. Rows are looked up before the second check, so a report
// that is not genuine can still show its student's row in the summary.
VariantJudgement JudgeVariantReport(std::string_view bytes, const VariantTable& table) {
  VariantJudgement judged;
  const RecoveredReport recovered = RecoverReport(bytes);
  const ReportComparison& c = recovered.Comparison;
  const FormTexts& form = recovered.Form;
  if (c.Verdict == ReportVerdict::NotAReport) {
    judged.Message = DescribeComparison(c);
    return judged;
  }
  for (std::size_t i = 0; i < table.Rows.size(); ++i)
    if (table.Rows[i].Name == form.Text[1] && table.Rows[i].Group == form.Text[2])
      judged.Rows.push_back(i);
  if (c.Verdict != ReportVerdict::Matches) {
    judged.Verdict = VariantVerdict::NotGenuine;
    judged.Message = DescribeComparison(c);
    return judged;
  }
  std::array<double, NumberBoxes.size()> values{};
  for (std::size_t k = 0; k < NumberBoxes.size(); ++k)
    values[k] = ReadLeadingNumber(form.Text[NumberBoxes[k].Box]);
  const std::string student = "«" + form.Text[1] + "» группы «" + form.Text[2] + "»";
  // No row and several rows share one verdict, because neither leaves a single row to compare
  // with; OwnerOf still says whose values these are.
  if (judged.Rows.size() != 1) {
    judged.Verdict = VariantVerdict::NotInGroup;
    judged.Message = "подлинный отчет, но " +
                     (judged.Rows.empty()
                          ? "студента " + student + " нет в файле вариантов"
                          : "студент " + student + " стоит в файле вариантов не один раз (строки " +
                                LineList(table, judged.Rows) + ")") +
                     "; " + OwnerOf(values, table);
    return judged;
  }
  const VariantRow& own = table.Rows[judged.Rows.front()];
  const std::string where = " (строка " + std::to_string(own.Line) + " файла вариантов)";
  if (values == own.Values) {
    judged.Verdict = VariantVerdict::Own;
    judged.Message = "свой вариант" + where;
    return judged;
  }
  judged.Verdict = VariantVerdict::OtherInputs;
  judged.Message = "подлинный отчет, но не своего варианта" + where + ":";
  bool first = true;
  // At least one box differs here, as equal arrays have returned above. The walk is in the
  // window's order, so k maps each box back to the NumberBoxes order of values and own.Values.
  for (const NumberBox& box : WindowOrder) {
    const std::size_t k = IndexInNumberBoxes(box);
    if (values[k] == own.Values[k]) continue;
    judged.Message += std::string(first ? " " : "; ") + std::string(box.Symbol) + " в отчете " +
                      form.Text[box.Box] + ", в варианте " + own.Texts[k];
    first = false;
  }
  judged.Message += "; " + OwnerOf(values, table);
  return judged;
}

std::string_view VerdictWord(VariantVerdict verdict) {
  switch (verdict) {
    case VariantVerdict::Own:
      return "свой вариант";
    case VariantVerdict::OtherInputs:
      return "не свой вариант";
    case VariantVerdict::NotInGroup:
      return "нет в файле вариантов";
    case VariantVerdict::NotGenuine:
      return "не совпадает с расчетом";
    case VariantVerdict::NotAReport:
      return "не отчет программы";
    case VariantVerdict::Unreadable:
      return "не прочитан";
    case VariantVerdict::Missing:
      break;
  }
  return "не сдан";
}

SheetRow CheckSheetHeader() {
  SheetRow row;
  for (const char* title :
       {"Файл отчета", "Строка файла вариантов", "Фамилия", "Группа", "Итог", "Сообщение"})
    row.emplace_back(std::string(title));
  return row;
}

// Gives six cells in the order of CheckSheetHeader. Line, name and group are filled only when
// exactly one row matched; otherwise three empty strings hold their places, so that the verdict
// and message stay in their columns.
SheetRow CheckSheetRow(const std::string& file, const VariantJudgement& judgement,
                       const VariantTable& table) {
  SheetRow row{file};
  if (judgement.Rows.size() == 1) {
    const VariantRow& own = table.Rows[judgement.Rows.front()];
    row.insert(row.end(), {double(own.Line), own.Name, own.Group});
  } else {
    row.insert(row.end(), {std::string(), std::string(), std::string()});
  }
  row.insert(row.end(), {std::string(VerdictWord(judgement.Verdict)), judgement.Message});
  return row;
}

SheetRow MissingSheetRow(const VariantRow& row) {
  return {std::string(),
          double(row.Line),
          row.Name,
          row.Group,
          std::string(VerdictWord(VariantVerdict::Missing)),
          std::string("отчет не сдан")};
}
