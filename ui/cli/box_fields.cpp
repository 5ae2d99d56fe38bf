/*
 * Compares the form box by box, listing differing texts in the order of BoxFields.
 */
#include "ui/cli/box_fields.h"

std::vector<ChangedBox> ListChangedBoxes(const FormTexts& before, const FormTexts& after) {
  std::vector<ChangedBox> changed;
  for (const BoxField& f : BoxFields)
    if (before.Text[f.Box] != after.Text[f.Box]) changed.push_back({f.Key, after.Text[f.Box]});
  return changed;
}
