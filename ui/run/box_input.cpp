/*
 * Checks the window's texts before a run and turns its number boxes into a FrameInput. A failed
 * check leaves its message in Label25 and returns false, on which the caller stops. ReadInputs may
 * overwrite a box with NoValueMark but spares those with a decimal comma, so CheckDecimalCommas
 * still finds them when it runs afterwards.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "ui/run/box_input.h"

// Swaps a placeholder for its other form and says why; any other text passes.
static bool CheckPlaceholder(std::string& box, std::string& label, std::string_view placeholder,
                             std::string_view swapped, std::string_view firstMessage,
                             std::string_view againMessage) {
  // The comparison is exact, so repeated presses on an untouched box alternate between the two
  // forms and their messages, and any edit passes.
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

std::string DecimalCommaMessage(const NumberBox& box) {
  std::string name(box.Quantity);
  if (!box.Unit.empty()) name += " (" + std::string(box.Unit) + ")";
  return "Расчет не выполнен: в поле «" + name +
         "» дробная часть числа отделена запятой. Целая часть числа от дробной отделяется "
         "точкой.";
}

// The number box behind Text[box].
static const NumberBox& NumberBoxOf(int box) {
  // The result is dereferenced unchecked: `box` must be 3 to 17, the indices NumberBoxes covers.
  return *std::find_if(NumberBoxes.begin(), NumberBoxes.end(),
                       [&](const NumberBox& b) { return b.Box == box; });
}

bool CheckDecimalCommas(FormTexts& form) {
  // In the order the student meets the boxes on the window, top to bottom.
  for (int box = 3; box < int(form.Text.size()); ++box) {
    // "12,5" would read as 12 and pass the zero test, so commas need this check of their own.
    if (!HasDecimalComma(form.Text[box])) continue;
    form.Label25 = DecimalCommaMessage(NumberBoxOf(box));
    return false;
  }
  return true;
}

std::vector<std::string> NoteFormSlips(const FormTexts& form, const FrameInput& in) {
  std::vector<TypedNumber> typed;
  // Counting by box index starts at Hu (box 3), whereas NumberBoxes itself starts at Hl (box 6).
  for (int box = 3; box < int(form.Text.size()); ++box) {
    const NumberBox& number = NumberBoxOf(box);
    typed.push_back({number.Symbol, number.Unit, form.Text[box]});
  }
  return NoteSlips(typed, in);
}

FrameInput ReadInputs(FormTexts& form) {
  FrameInput in;
  in.StudentName = form.Text[1];
  in.GroupName = form.Text[2];
  for (const NumberBox& number : NumberBoxes) {
    std::string& box = form.Text[number.Box];
    const double value = ReadLeadingNumber(box);
    // A typed "0" or a number beyond double's range also reads as 0 and is replaced by the mark;
    // the mark itself reads as 0 on the next press.
    in.*number.Field = value;
    // A box with a decimal comma keeps its text for the student to mend ("0,5" reads as 0).
    if (value == 0 && !HasDecimalComma(box)) box = NoValueMark;
  }
  return in;
}
