#include <algorithm>
#include <string>
#include <string_view>

#include "report/number_text.h"
#include "ui/run/box_input.h"

// Swaps a placeholder for its other form and says why; any other text passes.
static bool CheckPlaceholder(std::string& box, std::string& label,
                             std::string_view placeholder, std::string_view swapped,
                             std::string_view firstMessage, std::string_view againMessage) {
  if (box == placeholder) {
    box = swapped;
    label = firstMessage;
    return false;
  }
  if (box == swapped) {
    box = placeholder;
    label = againMessage;
    return false;
  }
  return true;
}

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool CheckName(FormTexts& form) {
  return CheckPlaceholder(form.Text[1], form.Label25, NamePlaceholder, NamePlaceholderSwapped,
                          "Исправьте фамилию и инициалы на Ваши",
                          "И все же исправьте фамилию и инициалы на Ваши");
}

bool CheckGroup(FormTexts& form) {
  return CheckPlaceholder(form.Text[2], form.Label25, GroupPlaceholder, GroupPlaceholderSwapped,
                          "Исправьте номер группы на Вашу",
                          "И все же исправьте номер группы на Вашу");
}

// The number a text begins with and where it ends; without a number, where one would have
// begun (after blanks and a sign).
struct LeadingNumber {
  double Value = 0;
  std::size_t End = 0;
};

static LeadingNumber ScanLeadingNumber(std::string_view text) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return {0, text.size()};
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  // Only a digit, or a point and a digit, start a number: ReadDouble would also take "inf",
  // "nan" and a second sign.
  const bool startsNumber =
      i < text.size() &&
      (IsDigit(text[i]) || (text[i] == '.' && i + 1 < text.size() && IsDigit(text[i + 1])));
  if (!startsNumber) return {0, i};
  double value = 0;
  const auto [end, error] = ReadDouble(text.data() + i, text.data() + text.size(), value);
  const std::size_t stop = static_cast<std::size_t>(end - text.data());
  if (error != std::errc()) return {0, stop};  // beyond the range of a double
  return {negative ? -value : value, stop};
}

double ReadLeadingNumber(std::string_view text) { return ScanLeadingNumber(text).Value; }

bool HasDecimalComma(std::string_view text) {
  const std::size_t end = ScanLeadingNumber(text).End;
  return end + 1 < text.size() && text[end] == ',' && IsDigit(text[end + 1]);
}

std::string DecimalCommaMessage(const NumberBox& box) {
  std::string name(box.Quantity);
  if (!box.Unit.empty()) name += " (" + std::string(box.Unit) + ")";
  return "Расчет не выполнен: в поле «" + name +
         "» дробная часть числа отделена запятой. Целая часть числа от дробной отделяется "
         "точкой.";
}

bool CheckDecimalCommas(FormTexts& form) {
  // In the order the student meets the boxes on the window, top to bottom.
  for (int box = 3; box < int(form.Text.size()); ++box) {
    if (!HasDecimalComma(form.Text[box])) continue;
    const auto number = std::find_if(NumberBoxes.begin(), NumberBoxes.end(),
                                     [&](const NumberBox& b) { return b.Box == box; });
    form.Label25 = DecimalCommaMessage(*number);
    return false;
  }
  return true;
}

FrameInput ReadInputs(FormTexts& form) {
  FrameInput in;
  in.StudentName = form.Text[1];
  in.GroupName = form.Text[2];
  for (const NumberBox& number : NumberBoxes) {
    std::string& box = form.Text[number.Box];
    const double value = ReadLeadingNumber(box);
    in.*number.Field = value;
    // A box with a decimal comma keeps its text for the student to mend ("0,5" reads as 0).
    if (value == 0 && !HasDecimalComma(box)) box = NoValueMark;
  }
  return in;
}
