#include "ui/window/form1_layout.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <QtMath>
#include <algorithm>

#include "ui/form1_table/form1_table.h"

// At 96 dots per inch 15 twips make one device-independent pixel.
static QRect ToPixels(TwipRect r) {
  return QRect(qRound(r.Left / 15.0), qRound(r.Top / 15.0), qRound(r.Width / 15.0),
               qRound(r.Height / 15.0));
}

static QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

static QFont MakeFont(const FontStyle& style) {
  QFont font(ToQString(style.Family));
  font.setPointSizeF(style.Points);
  font.setBold(style.Bold);
  font.setItalic(style.Italic);
  return font;
}

static Qt::Alignment ToQt(TextAlign align) {
  return align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

static QLineEdit* AddTextBox(QWidget* form, const ControlSpec& spec, const FormTexts& texts) {
  auto* box = new QLineEdit(QString::fromStdString(texts.Text[spec.Box]), form);
  box->setObjectName(ToQString(spec.Name));
  box->setGeometry(ToPixels(spec.Place));
  box->setFont(MakeFont(spec.Font));
  box->setAlignment(spec.Align == TextAlign::Centre ? Qt::AlignCenter : Qt::AlignLeft);
  return box;
}

static QPushButton* AddButton(QWidget* form, const ControlSpec& spec) {
  auto* button = new QPushButton(ToQString(spec.Caption), form);
  button->setObjectName(ToQString(spec.Name));
  button->setGeometry(ToPixels(spec.Place));
  button->setFont(MakeFont(spec.Font));
  // Enter presses the focused button as Space does.
  button->setAutoDefault(true);
  return button;
}

static QLabel* AddLabel(QWidget* form, const ControlSpec& spec) {
  auto* label = new QLabel(form);
  // Plain text always: Label25 shows the student's own name, which must never be read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(ToQString(spec.Caption));
  label->setObjectName(ToQString(spec.Name));
  label->setFont(MakeFont(spec.Font));
  // Label4, Label5 and Label13 were drawn 17 pixels high, less than one line of the serif
  // substitute, which would cut off the descenders of р, у, ц and the brackets: a label
  // lower than one line grows downwards to a full line.
  QRect place = ToPixels(spec.Place);
  place.setHeight(std::max(place.height(), qCeil(QFontMetricsF(label->font()).height())));
  label->setGeometry(place);
  // The captions were laid out from the top of their labels, not centred in them.
  label->setAlignment(ToQt(spec.Align) | Qt::AlignTop);
  label->setWordWrap(spec.Wraps);
  if (spec.Colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     QColor(spec.Colour->Red, spec.Colour->Green, spec.Colour->Blue));
    label->setPalette(palette);
  }
  return label;
}

Form1Controls BuildForm1(QWidget* form, const FormTexts& texts) {
  // The fonts the window names are Windows fonts; these metric-compatible families carry the
  // Cyrillic letters on Linux. fontconfig maps Times New Roman by itself, but not this one.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

  form->setWindowTitle(ToQString(Form1Caption));
  form->setFixedSize(ToPixels(Form1ClientArea).size());

  // Created in the table's order: Qt's tab chain follows creation order, and the first
  // control in it, Text1, has the focus when the window opens.
  Form1Controls controls;
  for (const ControlSpec& spec : Form1Table) {
    switch (spec.Kind) {
      case ControlKind::TextBox: controls.Text[spec.Box] = AddTextBox(form, spec, texts); break;
      case ControlKind::Button: controls.Command1 = AddButton(form, spec); break;
      case ControlKind::Label:
        QLabel* label = AddLabel(form, spec);
        if (spec.Name == "Label25") controls.Label25 = label;
        break;
    }
  }
  controls.Label25->setText(QString::fromStdString(texts.Label25));
  return controls;
}
