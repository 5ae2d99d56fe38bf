#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "ui/run/form_texts.h"

class Form1;
class QLabel;
class QLineEdit;
class QPushButton;

// The process's working directory moved into a fresh temporary one, where presses write
// their reports, and moved out again (the directory removed) when the object goes.
class ScratchWorkingDirectory {
 public:
  ScratchWorkingDirectory();
  ~ScratchWorkingDirectory();
  bool Entered() const { return Ready; }
  QString FilePath(const QString& name) const { return Dir.filePath(name); }

 private:
  QTemporaryDir Dir;
  bool Ready = false;
};

// A window test whose every test function runs in a fresh working directory of its own, where
// the presses write their reports.
class ScratchDirectoryTest : public QObject {
  Q_OBJECT

 protected:
  std::unique_ptr<ScratchWorkingDirectory> WorkDir;

 private slots:
  void init();
  void cleanup();
};

// Form1's controls by their names, and a user's hands on them.
QLineEdit* Box(const Form1& form, int box);
QPushButton* Command1(const Form1& form);
QLabel* Label25Control(const Form1& form);
QString Label25(const Form1& form);

// The whole caption is drawn inside the label, in a font that has all of its letters.
bool CaptionFits(const QLabel* label);

// Replaces the box's text keystroke by keystroke, as a keyboard sends it.
void TypeInto(QLineEdit* box, const QString& text);
// Puts the seventeen texts of `texts` into their boxes.
void FillBoxes(const Form1& form, const FormTexts& texts);
// A mouse click on Command1.
void Click(const Form1& form);
