/*
 * Builds the widgets for showing a text file, a read-only path line and an unwrapped fixed-pitch
 * text view, and works out how large a page holding them should ask to be. The size is measured in
 * the font of the view it is given, so that font must be set first. Created widgets belong to the
 * parent passed in.
 */
#include "ui/window/file_text_view.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>

// QFontInfo reports the face actually matched, not the one requested, so a substituted Courier is
// noticed.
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

QLineEdit* MakePathLine(QWidget* parent, const QString& objectName) {
  auto* line = new QLineEdit(parent);
  line->setObjectName(objectName);
  line->setReadOnly(true);
  line->setFrame(false);
  line->setFocusPolicy(Qt::ClickFocus);
  return line;
}

void ShowPath(QLineEdit* line, const std::filesystem::path& file) {
  const std::u8string path = file.u8string();
  line->setText(QString::fromUtf8(reinterpret_cast<const char*>(path.data()),
                                  qsizetype(path.size())));
  // setText leaves the cursor at the end, which would scroll a long path's beginning out of sight.
  line->setCursorPosition(0);
}

QPlainTextEdit* MakeFileText(QWidget* parent, const QString& objectName) {
  auto* text = new QPlainTextEdit(parent);
  text->setObjectName(objectName);
  text->setReadOnly(true);
  // Must follow setReadOnly, which resets these flags.
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setFont(ReportTextFont());
  return text;
}

QSize FileTextPageHint(const QWidget& page, const QPlainTextEdit& text, QSize around,
                       int columns, int lines) {
  const QFontMetrics metrics(text.font());
  const int chrome = 2 * text.frameWidth() + 2 * qRound(text.document()->documentMargin()) +
                     page.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QSize shown(metrics.horizontalAdvance(QLatin1Char('0')) * columns + chrome,
                    metrics.lineSpacing() * lines + chrome);
  // The page must already have its layout, as layout() is dereferenced unchecked.
  const QMargins margins = page.layout()->contentsMargins();
  // Height swaps the view's own hint for the wanted one: 300 around, 192 hinted and 700 shown give
  // 808.
  return QSize(std::max(around.width(), shown.width() + margins.left() + margins.right()),
               around.height() - text.sizeHint().height() + shown.height());
}
