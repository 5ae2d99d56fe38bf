/*
 * Builds the group and names that variants are made for, from the rows of a CSV list or by
 * counting, and checks that they can be used. Both builders return a StudentList, and
 * CheckStudents appends to the Faults it already holds, so reading and checking share one
 * collection of messages. A bad row or name is noted as text and the others are still examined.
 */
#include "ui/variants/variant_students.h"

#include <algorithm>
#include <map>
#include <optional>

#include "files/pending_file.h"
#include "report/text_lines.h"
#include "report/visible_text.h"
#include "report/windows_1251.h"
#include "ui/run/run.h"
#include "ui/variants/variant_files.h"

StudentList ReadStudentList(GroupBytes source, const std::string& group) {
  StudentList list;
  list.Students.Group = group;
  GroupFile file = OpenGroupFile(std::move(source), VariantColumns, {});
  // Looks up a header name; the index also addresses the Cells of a row, and nullopt means the
  // header lacks that column.
  const auto column = [&](std::string_view name) -> std::optional<std::size_t> {
    const auto at = std::find(file.Columns.begin(), file.Columns.end(), name);
    if (at == file.Columns.end()) return std::nullopt;
    return std::size_t(at - file.Columns.begin());
  };
  // Asked only when opening found no fault, so the first reason is kept. Past the return below,
  // column("name") holds a value, which the loop dereferences unchecked.
  if (file.Fault.empty() && !column("name"))
    file.Fault = "в строке заголовка нет столбца name с фамилиями студентов";
  if (!file.Fault.empty()) {
    list.Faults.push_back(file.Fault);
    return list;
  }
  unsigned groupLine = 0;
  GroupRow row;
  while (ReadGroupRow(file, row)) {
    const std::string where = "строка " + std::to_string(row.Line) + ": ";
    if (!row.Fault.empty()) {
      list.Faults.push_back(where + row.Fault);
      continue;
    }
    list.Students.Names.push_back(TrimmedCell(row.Cells[*column("name")]));
    // A group given by the caller wins: the rows' group cells are then not compared.
    if (!column("group") || !group.empty()) continue;
    const std::string rowGroup = TrimmedCell(row.Cells[*column("group")]);
    if (groupLine == 0) {
      list.Students.Group = rowGroup;
      groupLine = row.Line;
    } else if (rowGroup != list.Students.Group) {
      list.Faults.push_back(where + "группа «" + VisibleText(rowGroup) + "», а в строке " +
                            std::to_string(groupLine) + " «" + VisibleText(list.Students.Group) +
                            "»: в файле вариантов одна группа (или укажите --group)");
    }
  }
  // Fault was empty before the loop, so one found here arose while rows were read; the names read
  // until then stay in the list.
  if (!file.Fault.empty()) list.Faults.push_back(file.Fault);
  return list;
}

StudentList NumberedStudents(unsigned count, const std::string& group) {
  StudentList list;
  list.Students.Group = group;
  for (unsigned i = 1; i <= count; ++i)
    list.Students.Names.push_back("Вариант " + std::to_string(i));
  return list;
}

// The longest name or group the assignment sheet holds on its line.
static constexpr int LongestName = 80;

// Why `text` cannot stand in a variants file as a name or a group, or "".
static std::string NameFault(const std::string& text, std::string_view placeholder,
                             std::string_view swapped, const std::string& fileName) {
  // Goes first because text.front() below needs a character.
  if (text.empty()) return "пусто";
  if (text == placeholder || text == swapped) return "это подсказка окна, и программа не примет ее";
  if (std::string_view("=+-@").find(text.front()) != std::string_view::npos)
    return "начинается со знака формулы " + text.substr(0, 1) +
           ", и табличный редактор вычислил бы ее";
  if (!IsWellFormedUtf8(text)) return "не в кодировке UTF-8";
  if (HasForbiddenFileNameCharacter(fileName))
    return "в имени файла отчета не может быть знаков " + std::string(ForbiddenFileNameCharacters) +
           " и управляющих знаков";
  // Counted in characters, not bytes: 80 Cyrillic letters take 160 bytes and still pass.
  if (CountUtf8Characters(text) > LongestName)
    return "длиннее " + std::to_string(LongestName) + " знаков";
  return "";
}

void CheckStudents(StudentList& list) {
  const std::string& group = list.Students.Group;
  if (group.empty()) {
    list.Faults.push_back("группа не названа: укажите --group");
    return;
  }
  // A group at fault would put every name's report name at fault too: it is said alone.
  if (const std::string fault = NameFault(group, GroupPlaceholder, GroupPlaceholderSwapped,
                                          ReportFileName("", group) + VariantsFileName(group));
      !fault.empty()) {
    list.Faults.push_back("группа «" + VisibleText(group) + "»: " + fault);
    return;
  }
  if (list.Students.Names.empty()) list.Faults.push_back("в списке нет ни одного студента");
  // Maps a name without a fault to the index where it first stood. emplace keeps the first entry,
  // so a name at places 1, 3 and 5 gives faults for 3 and 5, both naming student 1.
  std::map<std::string, std::size_t> seen;
  for (std::size_t i = 0; i < list.Students.Names.size(); ++i) {
    const std::string& name = list.Students.Names[i];
    const std::string shown = "студент " + std::to_string(i + 1) + " «" + VisibleText(name) + "»: ";
    if (const std::string fault =
            NameFault(name, NamePlaceholder, NamePlaceholderSwapped, ReportFileName(name, group));
        !fault.empty())
      list.Faults.push_back(shown + fault);
    else if (const auto [at, fresh] = seen.emplace(name, i); !fresh)
      list.Faults.push_back(shown + "та же фамилия, что у студента " +
                            std::to_string(at->second + 1) + ": их отчеты назывались бы одинаково");
  }
}
