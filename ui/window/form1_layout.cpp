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

static QRect ToPixels(TwipRect r) {
  const int dpi = DeviceIndependentDpi;
  return QRect(TwipsToPixels(r.Left, dpi), TwipsToPixels(r.Top, dpi),
               TwipsToPixels(r.Width, dpi), TwipsToPixels(r.Height, dpi));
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
  box->setAlignment(spec.Align == TextAlign::Centre ? Qt::AlignCenter : Qt::AlignLeft);
  return box;
}

static QPushButton* AddButton(QWidget* form, const ControlSpec& spec) {
  auto* button = new QPushButton(ToQString(spec.Caption), form);
  button->setObjectName(ToQString(spec.Name));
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

// Label4, Label5 and Label13 were drawn 17 pixels high, less than one line of the serif
// substitute, which would cut off the descenders of р, у, ц and the brackets; and a wrapping
// caption drawn smaller can need a pixel more than its label shrank to, as its lines stay
// whole pixels. A label lower than its caption grows downwards to hold it.
static int CaptionHeight(const QLabel* label, int width) {
  int height = qCeil(QFontMetricsF(label->font()).height());
  if (label->wordWrap()) {
    const QRect room(0, 0, width, 1 << 20);
    const int flags = Qt::TextWordWrap | label->alignment();
    height = std::max(height, QFontMetrics(label->font()).boundingRect(room, flags, label->text())
                                  .height());
  }
  return height;
}

// Gives a control its place and font, the ones that change with the window's scale.
static void PlaceControl(QWidget* control, const ControlSpec& spec) {
  control->setFont(MakeFont(spec.Font));
  QRect place = ToPixels(spec.Place);
  if (const auto* label = qobject_cast<const QLabel*>(control))
    place.setHeight(std::max(place.height(), CaptionHeight(label, place.width())));
  control->setGeometry(place);
}

QWidget* FindControl(const QWidget* form, const ControlSpec& spec) {
  return form->findChild<QWidget*>(ToQString(spec.Name), Qt::FindDirectChildrenOnly);
}

void PlaceForm1(QWidget* form, const ScaledForm1& table) {
  form->setFixedSize(ToPixels(table.ClientArea).size());
  for (const ControlSpec& spec : table.Controls) PlaceControl(FindControl(form, spec), spec);
}

Form1Controls BuildForm1(QWidget* form, const FormTexts& texts) {
  // The fonts the window names are Windows fonts; these metric-compatible families carry the
  // Cyrillic letters on Linux. fontconfig maps Times New Roman by itself, but not this one.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

  form->setWindowTitle(ToQString(Form1Caption));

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
  PlaceForm1(form, ScaleForm1(1));
  return controls;
}
