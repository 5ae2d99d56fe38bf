#include "ui/run/form_texts.h"

FormTexts InitialFormTexts() {
  FormTexts form;
  form.Text[1] = NamePlaceholder;
  form.Text[2] = GroupPlaceholder;
  return form;
}
