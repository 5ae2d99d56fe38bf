#pragma once

#include "combinations/combination_search.h"
#include "ui/qt/file_saving_page.h"

class QComboBox;
class QLineEdit;

// The page «Сочетания»: the left column's table of design forces and their combinations for
// the press, as its file holds it, and a button that writes that file beside the report. The
// student chooses the load code and gamma_f of the permanent load; the text follows at once.
class CombinationsPage : public FileSavingPage {
  Q_OBJECT

 public:
  explicit CombinationsPage(QWidget* parent = nullptr);
  void ShowPress(const ResultsInput& press, const ResultsContent& content) override;

 private:
  void ChoiceChanged();
  SavedFile SaveChosen(const ResultsInput& press) const;

  QComboBox* Code;
  QLineEdit* RoofLoadFactor;
  CombinationRules Chosen;  // the rules of the text shown: the last choice that was accepted
};
