#pragma once

#include <array>

#include "ui/run/form_texts.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls a press reads and writes; the labels that only explain are owned by the form.
struct Form1Controls {
  std::array<QLineEdit*, 18> Text{};  // Text[1..17] are Text1..Text17, as in FormTexts
  QPushButton* Command1 = nullptr;
  QLabel* Label25 = nullptr;
};

// Gives `form` its title, its fixed size and every control in its drawn place, font and
// colour, the boxes filled from `texts`; the keyboard focus follows Text1, Text2, Command1,
// Text3 .. Text17.
Form1Controls BuildForm1(QWidget* form, const FormTexts& texts);
