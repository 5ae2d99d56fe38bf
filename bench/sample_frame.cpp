/*
 * Builds the sample frame by way of box texts, so its numbers come from ReadInputs.
 */
#include "bench/sample_frame.h"

#include <charconv>

#include "ui/run/input_checks.h"

FormTexts SampleFormTexts() {
  FormTexts form = InitialFormTexts();
  form.Text[1] = "Петров ПП";
  form.Text[2] = "3ПГ311";
  // SampleValues must keep the order of NumberBoxes; to_chars writes the shortest digits that read
  // back exactly.
  for (std::size_t k = 0; k < NumberBoxes.size(); ++k) {
    char digits[32];
    form.Text[NumberBoxes[k].Box].assign(
        digits, std::to_chars(digits, digits + sizeof digits, SampleValues[k]).ptr);
  }
  return form;
}

FrameInput SampleFrame() {
  FormTexts form = SampleFormTexts();
  return ReadInputs(form);
}
