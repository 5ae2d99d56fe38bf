#pragma once

#include <array>

#include "ui/form1/form1_fit.h"
#include "ui/run/form_texts.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Qt lays windows out in device-independent pixels, 96 to the inch whatever the screen.
inline constexpr int DeviceIndependentDpi = 96;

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

// Gives the window the size of `table`'s client area and every control its place and font.
void PlaceForm1(QWidget* form, const ScaledForm1& table);

// The control of the window that `entry` describes.
QWidget* FindControl(const QWidget* form, const ControlSpec& entry);
