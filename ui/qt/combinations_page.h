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
  // The page of row `row`; the rules chosen go into `state`, which keeps them from press to
  // press.
  CombinationsPage(std::size_t row, Form1State& state, QWidget* parent = nullptr);

 private:
  void ChoiceChanged();

  QComboBox* Code;
  QLineEdit* RoofLoadFactor;
};
