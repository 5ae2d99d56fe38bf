/*
 * Gives the window tests a temporary working directory and acts on Form1 through its controls,
 * found by object name. The fixture enters a new directory before each test function and drops it
 * afterwards. FillBoxes and Click use the controls they look up without a null check, so the form
 * must keep the names Text1, Text2 and so on, and Command1.
 */
#include "tests/qt/form1_driver.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/qt/form1.h"

ScratchWorkingDirectory::ScratchWorkingDirectory()
    : Ready(Dir.isValid() && QDir::setCurrent(Dir.path())) {}

// The process leaves before the member Dir is destroyed, since some platforms refuse to remove a
// current directory.
ScratchWorkingDirectory::~ScratchWorkingDirectory() { QDir::setCurrent(QDir::tempPath()); }

void ScratchDirectoryTest::init() {
  WorkDir = std::make_unique<ScratchWorkingDirectory>();
  QVERIFY(WorkDir->Entered());
}

void ScratchDirectoryTest::cleanup() { WorkDir.reset(); }

QLineEdit* Box(const Form1& form, int box) {
  return form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(box));
}

QPushButton* Command1(const Form1& form) {
  return form.findChild<QPushButton*>(QStringLiteral("Command1"));
}

QLabel* Label25Control(const Form1& form) {
  return form.findChild<QLabel*>(QStringLiteral("Label25"));
}

QString Label25(const Form1& form) { return Label25Control(form)->text(); }

bool CaptionFits(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  for (QChar c : label->text())
    if (!metrics.inFont(c)) return false;
  const QRect room = label->contentsRect();
  const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
  // The text is measured with the label's own wrapping and alignment, so a long word or an extra
  // line that sticks out fails.
  return room.contains(metrics.boundingRect(room, flags | label->alignment(), label->text()));
}

// QTest::keyClicks only takes Latin-1, so other characters go in as key events carrying
// their text, as a keyboard layout sends them.
void TypeInto(QLineEdit* box, const QString& text) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  for (QChar c : text) {
    if (c.unicode() < 0x80)
      QTest::keyClick(box, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void FillBoxes(const Form1& form, const FormTexts& texts) {
  // Index 0 has no box, so filling starts at Text1.
  for (int box = 1; box < int(texts.Text.size()); ++box)
    Box(form, box)->setText(QString::fromStdString(texts.Text[box]));
}

void Click(const Form1& form) { QTest::mouseClick(Command1(form), Qt::LeftButton); }
