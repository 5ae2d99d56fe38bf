/*
 * Writes the drawn variants out twice, as a table that can be read back and as a sheet of
 * instructions for each student. Both writers walk drawn.Choices and take the name at the same
 * index, so group must be the one the variants were drawn for. Choices are stored in the order of
 * NumberBoxes but written in WindowOrder, and IndexInNumberBoxes links the two.
 */
#include "ui/variants/variant_files.h"

#include "group_file/summary_sheet.h"
#include "report/number_text.h"
#include "report/text_lines.h"
#include "report/windows_1251.h"

std::string VariantsFileName(std::string_view group) {
  return "Варианты " + std::string(group) + ".csv";
}

std::string AssignmentFileName(std::string_view group) {
  return "Задание " + std::string(group) + ".txt";
}

// Every entry of WindowOrder is found, since that array is NumberBoxes sorted; the 0 at the end
// serves only a box that is in neither.
std::size_t IndexInNumberBoxes(const NumberBox& box) {
  for (std::size_t k = 0; k < NumberBoxes.size(); ++k)
    if (NumberBoxes[k].Box == box.Box) return k;
  return 0;
}

// A value as the sheet's number: its decimal text read as the double it is, which the sheet
// writes back as the same shortest digits.
static double ValueNumber(const std::string& text) {
  double value = 0;
  ReadDouble(text.data(), text.data() + text.size(), value);
  return value;
}

std::string WriteVariantsFile(const VariantRanges& ranges, const VariantGroup& group,
                              const DrawnVariants& drawn) {
  std::string out(SheetStart);
  SheetRow header;
  for (std::string_view column : VariantColumns) header.emplace_back(std::string(column));
  AppendSheetRow(out, header);
  for (std::size_t v = 0; v < drawn.Choices.size(); ++v) {
    SheetRow row{group.Names[v], group.Group};
    // The cells must follow VariantColumns, which puts name and group first and then the symbols
    // in this same order.
    for (const NumberBox& box : WindowOrder) {
      const std::size_t k = IndexInNumberBoxes(box);
      row.emplace_back(ValueNumber(BoxValueText(ranges.Boxes[k], drawn.Choices[v][k])));
    }
    AppendSheetRow(out, row);
  }
  return out;
}

static constexpr std::size_t SheetWidth = 100;

// The caption of a box as the window shows it, with its unit.
static std::string Caption(const NumberBox& box) {
  std::string caption(box.Quantity);
  if (!box.Unit.empty()) caption += " (" + std::string(box.Unit) + ")";
  return caption;
}

static void AppendLine(std::string& out, const std::string& line) {
  AppendWindows1251(out, line);
  out += "\r\n";
}

std::string WriteAssignmentSheet(const VariantRanges& ranges, const VariantGroup& group,
                                 const DrawnVariants& drawn) {
  std::string out;
  // The values stand in one column after the longest caption.
  std::size_t column = 0;
  for (const NumberBox& box : WindowOrder)
    column = std::max(column, std::size_t(CountUtf8Characters(Caption(box))));
  // Captions are indented by two, so the longest keeps two spaces before its value: at 30
  // characters column is 34 and 32 are taken, while a caption of 10 gets 22 spaces. Characters are
  // counted, not bytes, because a Cyrillic letter takes two bytes in UTF-8 but one in
  // Windows-1251.
  column += 4;
  const std::string rule(SheetWidth, '-');
  for (std::size_t v = 0; v < drawn.Choices.size(); ++v) {
    AppendLine(out, rule);
    AppendLine(out, "Вариант " + std::to_string(v + 1));
    AppendLine(out, "Студент: " + group.Names[v]);
    AppendLine(out, "Группа: " + group.Group);
    AppendLine(out,
               "Введите в поля окна программы эти значения (дробная часть отделяется "
               "точкой):");
    AppendLine(out, "");
    for (const NumberBox& box : WindowOrder) {
      const std::string caption = "  " + Caption(box);
      const std::size_t k = IndexInNumberBoxes(box);
      AppendLine(out, caption +
                          std::string(column - std::size_t(CountUtf8Characters(caption)), ' ') +
                          BoxValueText(ranges.Boxes[k], drawn.Choices[v][k]));
    }
    AppendLine(out, "");
    AppendLine(out, "Сдается файл отчета, который записала программа, без изменений.");
  }
  AppendLine(out, rule);
  return out;
}
