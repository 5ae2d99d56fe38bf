#include "ui/qt/file_text_view.h"

#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>

QFont ReportTextFont() {
  QFont font(QStringLiteral("Courier"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(10);
  // The report's columns were laid out in Courier. Where no Courier is installed, fontconfig
  // would hand over whatever monospace face it likes: its metric twin stands in instead.
  if (!QFontInfo(font).family().startsWith(QLatin1String("Courier")))
    font.setFamily(QStringLiteral("Liberation Mono"));
  return font;
}

// The whole path is the line's tooltip; the line shows it whole while it has the focus, to
// be selected and copied, and otherwise as much of it as fits, ended by an ellipsis.
static void ShowPathFitted(QLineEdit* line) {
  const QString path = line->toolTip();
  // A line edit keeps two pixels each side of its text, inside its text margins.
  const QMargins margins = line->textMargins();
  const int room = line->contentsRect().width() - margins.left() - margins.right() - 4;
  const QString shown =
      line->hasFocus() ? path : line->fontMetrics().elidedText(path, Qt::ElideRight, room);
  if (shown != line->text()) {
    line->setText(shown);
    line->setCursorPosition(0);
  }
}

namespace {
// Fits the path again when the line is resized, takes or loses the focus.
class PathFitting : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::FocusIn || type == QEvent::FocusOut)
      ShowPathFitted(static_cast<QLineEdit*>(watched));
    return false;
  }
};
}  // namespace

QLineEdit* MakePathLine(QWidget* parent, const QString& objectName) {
  auto* line = new QLineEdit(parent);
  line->setObjectName(objectName);
  line->setReadOnly(true);
  line->setFrame(false);
  line->setFocusPolicy(Qt::ClickFocus);
  line->installEventFilter(new PathFitting(line));
  return line;
}

void ShowPath(QLineEdit* line, const std::filesystem::path& file) {
  const std::u8string path = file.u8string();
  line->setToolTip(
      QString::fromUtf8(reinterpret_cast<const char*>(path.data()), qsizetype(path.size())));
  ShowPathFitted(line);
}

QPlainTextEdit* MakeFileText(QWidget* parent, const QString& objectName) {
  auto* text = new QPlainTextEdit(parent);
  text->setObjectName(objectName);
  text->setReadOnly(true);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setFont(ReportTextFont());
  return text;
}

QSize FileTextPageHint(const QWidget& page, const QPlainTextEdit& text, QSize around, int columns,
                       int lines) {
  const QFontMetrics metrics(text.font());
  const int chrome = 2 * text.frameWidth() + 2 * qRound(text.document()->documentMargin()) +
                     page.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QSize shown(metrics.horizontalAdvance(QLatin1Char('0')) * columns + chrome,
                    metrics.lineSpacing() * lines + chrome);
  const QMargins margins = page.layout()->contentsMargins();
  return QSize(std::max(around.width(), shown.width() + margins.left() + margins.right()),
               around.height() - text.sizeHint().height() + shown.height());
}
