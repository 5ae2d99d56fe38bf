/*
 * Builds the example frame both as typed texts and as numbers, pairing ExampleValues[k] with
 * NumberBoxes[k] in each, so the two forms agree.
 */
#include "tests/support/example_frame.h"

#include "report/number_text.h"

FormTexts ExampleFrameTexts() {
  FormTexts form = InitialFormTexts();
  form.Text[1] = "Петров ПП";
  form.Text[2] = "3ПГ311";
  for (std::size_t k = 0; k < NumberBoxes.size(); ++k) {
    char digits[32];
    // ptr marks the end of the written digits, so the buffer needs no terminator.
    form.Text[NumberBoxes[k].Box].assign(
        digits, WriteDouble(digits, digits + sizeof digits, ExampleValues[k]).ptr);
  }
  return form;
}

FrameInput ExampleFrame() {
  FrameInput in{.StudentName = "Петров ПП", .GroupName = "3ПГ311"};
  for (std::size_t k = 0; k < NumberBoxes.size(); ++k) in.*NumberBoxes[k].Field = ExampleValues[k];
  return in;
}
