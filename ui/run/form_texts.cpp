/*
 * Supplies the window's starting texts and recognises the texts that a click selects whole.
 */
#include "ui/run/form_texts.h"

FormTexts InitialFormTexts() {
  FormTexts form;
  form.Text[1] = NamePlaceholder;
  form.Text[2] = GroupPlaceholder;
  return form;
}

bool SelectsWholeOnClick(std::string_view text) {
  for (std::string_view shown : {NamePlaceholder, NamePlaceholderSwapped, GroupPlaceholder,
                                 GroupPlaceholderSwapped, NoValueMark})
    if (text == shown) return true;
  // Even one added space makes a text ordinary.
  return false;
}
