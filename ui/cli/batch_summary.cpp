#include "ui/cli/batch_summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "report/number_forms.h"
#include "report/visible_text.h"

static constexpr std::array<std::string_view, 5> CaseTitles = {
    "Собственный вес", "Снег", "Ветер", "Крановая вертикальная", "Крановая горизонтальная"};

static std::string_view RowEndWord(RowEnd end) {
  switch (end) {
    case RowEnd::Written:
      return "записан";
    case RowEnd::StoppedOnInput:
      return "остановлен на исходных данных";
    case RowEnd::NotWritten:
      return "не записан";
    case RowEnd::Clash:
      return "совпадение имен";
    case RowEnd::Unreadable:
      break;
  }
  return "строка не прочитана";
}

SheetRow SummaryHeader() {
  SheetRow row;
  for (const char* title :
       {"Строка файла", "Фамилия", "Группа", "Итог", "Сообщение", "Файл отчета", "Замечания"})
    row.emplace_back(std::string(title));
  for (std::string_view title : CaseTitles) {
    for (int i = 1; i <= 3; ++i) row.push_back(std::string(title) + " X" + std::to_string(i));
    for (int k = 1; k <= 8; ++k) row.push_back(std::string(title) + " M" + std::to_string(k));
  }
  return row;
}

// The message, and the boxes found empty as the terminal names them.
static std::string MessageCell(const std::string& message,
                               const std::vector<std::string_view>& emptyBoxes) {
  std::string cell = message;
  for (std::size_t i = 0; i < emptyBoxes.size(); ++i)
    cell += (i == 0 ? " " + std::string(NoValueMark) + ": " : ", ") + std::string(emptyBoxes[i]);
  return cell;
}

// The notes on the student's slips, one after another.
static std::string NotesCell(const RunOutcome& outcome) {
  std::string cell;
  for (const std::string& note : outcome.Notes) {
    if (!cell.empty()) cell += "; ";
    cell += note;
  }
  return cell;
}

SheetRow SummaryRow(unsigned line, const std::string& name, const std::string& group, RowEnd end,
                    const std::string& message, const std::vector<std::string_view>& emptyBoxes,
                    const RunOutcome& outcome) {
  SheetRow row;
  row.emplace_back(static_cast<double>(line));
  const std::string file = end == RowEnd::Clash ? "" : outcome.FileName;
  // A refused row's name may hold what refused it, an ESC or a BEL say: the sheet is opened in
  // programs that show text, so it holds each such character written out.
  for (const std::string& text : {name, group, std::string(RowEndWord(end)),
                                  MessageCell(message, emptyBoxes), file, NotesCell(outcome)})
    row.emplace_back(VisibleText(text));
  if (end != RowEnd::Written) return row;
  // X1..X3 as the trace prints them, the moments as the report does.
  for (const CaseSolution& r : outcome.Solution.Cases) {
    const double largest =
        std::max({std::fabs(r.Used.X[1]), std::fabs(r.Used.X[2]), std::fabs(r.Used.X[3])});
    for (int i = 1; i <= 3; ++i)
      row.emplace_back(PrintedNumber{ReadableText(r.Used.X[i], largest)});
    for (int k = 1; k <= 8; ++k) row.emplace_back(PrintedNumber{ValueText(r.Forces.M[k])});
  }
  return row;
}
