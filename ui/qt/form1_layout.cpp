#include "ui/qt/form1_layout.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <QtMath>
#include <algorithm>

#include "ui/form1/form1_table.h"

static QRect ToPixels(TwipRect r) {
  const int dpi = DeviceIndependentDpi;
  return QRect(TwipsToPixels(r.Left, dpi), TwipsToPixels(r.Top, dpi), TwipsToPixels(r.Width, dpi),
               TwipsToPixels(r.Height, dpi));
}

static QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The faces drawn on Linux for the window's Windows fonts: metric-compatible families that
// carry the Cyrillic letters. Asked for by their own names they are found at once; the Windows
// names matched no installed font and went through substitution and a fallback sort for every
// font. karkas.exe and a Qt build on Windows keep the Windows names.
static QString DrawnFamily(std::string_view family) {
#ifndef Q_OS_WIN
  if (family == "MS Sans Serif") return QStringLiteral("Liberation Sans");
  if (family == "Times New Roman") return QStringLiteral("Liberation Serif");
#endif
  return ToQString(family);
}

static QFont MakeFont(const FontStyle& style) {
  QFont font(DrawnFamily(style.Family));
  font.setPointSizeF(style.Points);
  font.setBold(style.Bold);
  font.setItalic(style.Italic);
  return font;
}

static Qt::Alignment ToQt(TextAlign align) {
  return align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

static QLineEdit* AddTextBox(QWidget* form, const ControlSpec& entry, const FormTexts& texts) {
  auto* box = new QLineEdit(QString::fromStdString(texts.Text[entry.Box]), form);
  box->setObjectName(ToQString(entry.Name));
  box->setAlignment(entry.Align == TextAlign::Centre ? Qt::AlignCenter : Qt::AlignLeft);
  return box;
}

static QPushButton* AddButton(QWidget* form, const ControlSpec& entry) {
  auto* button = new QPushButton(ToQString(entry.Caption), form);
  button->setObjectName(ToQString(entry.Name));
  // Enter presses the focused button as Space does.
  button->setAutoDefault(true);
  return button;
}

static QLabel* AddLabel(QWidget* form, const ControlSpec& entry) {
  auto* label = new QLabel(form);
  // Plain text always: Label25 shows the student's own name, which must never be read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(ToQString(entry.Caption));
  label->setObjectName(ToQString(entry.Name));
  // The captions were laid out from the top of their labels, not centred in them.
  label->setAlignment(ToQt(entry.Align) | Qt::AlignTop);
  label->setWordWrap(entry.Wraps);
  if (entry.Colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     QColor(entry.Colour->Red, entry.Colour->Green, entry.Colour->Blue));
    label->setPalette(palette);
  }
  return label;
}

// A line of the label's font, or for a wrapping caption its lines: drawn smaller, a caption can
// need a pixel more than its label shrank to, as its lines stay whole pixels. The height of a
// line is measured once per font: the labels share a few.
using LineHeights = QHash<QString, int>;  // by QFont::key()

static int CaptionHeight(const QLabel* label, int width, LineHeights& lineHeights) {
  const QString key = label->font().key();
  auto line = lineHeights.constFind(key);
  if (line == lineHeights.constEnd())
    line = lineHeights.insert(key, qCeil(QFontMetricsF(label->font()).height()));
  int height = *line;
  if (label->wordWrap()) {
    const QRect room(0, 0, width, 1 << 20);
    const int flags = Qt::TextWordWrap | label->alignment();
    height = std::max(
        height, QFontMetrics(label->font()).boundingRect(room, flags, label->text()).height());
  }
  return height;
}

// Gives a control its place and font, the ones that change with the window's scale.
static void PlaceControl(QWidget* control, const ControlSpec& entry, LineHeights& lineHeights) {
  control->setFont(MakeFont(entry.Font));
  QRect place = ToPixels(entry.Place);
  if (const auto* label = qobject_cast<const QLabel*>(control))
    place.setHeight(
        ShownHeight(entry, place.height(), CaptionHeight(label, place.width(), lineHeights)));
  control->setGeometry(place);
}

QWidget* FindControl(const QWidget* form, const ControlSpec& entry) {
  return form->findChild<QWidget*>(ToQString(entry.Name), Qt::FindDirectChildrenOnly);
}

void PlaceForm1(QWidget* form, const ScaledForm1& table) {
  form->setFixedSize(ToPixels(table.ClientArea).size());
  LineHeights lineHeights;
  for (const ControlSpec& entry : table.Controls)
    PlaceControl(FindControl(form, entry), entry, lineHeights);
}

Form1Controls BuildForm1(QWidget* form, const FormTexts& texts) {
  form->setWindowTitle(ToQString(Form1Caption));

  // Created in the table's order: Qt's tab chain follows creation order, and the first
  // control in it, Text1, has the focus when the window opens.
  Form1Controls controls;
  for (const ControlSpec& entry : Form1Table) {
    switch (entry.Kind) {
      case ControlKind::TextBox:
        controls.Text[entry.Box] = AddTextBox(form, entry, texts);
        break;
      case ControlKind::Button:
        controls.Command1 = AddButton(form, entry);
        break;
      case ControlKind::Label:
        QLabel* label = AddLabel(form, entry);
        if (entry.Name == "Label25") controls.Label25 = label;
        break;
    }
  }
  controls.Label25->setText(QString::fromStdString(texts.Label25));
  PlaceForm1(form, ScaleForm1(1));
  return controls;
}
