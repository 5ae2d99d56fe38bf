#include "ui/window/report_page.h"

#include <QFont>
#include <QFontMetrics>
#include <QLayout>
#include <QStyle>
#include <QTextDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "ui/run/report_text.h"

QFont ReportPage::ReportFont() {
  // The report's columns assume Courier; without it on the machine its metric twin stands in.
  QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
  QFont font(QStringLiteral("Courier"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(10);
  return font;
}

// The report's widest line has 99 columns; a printed page holds about this many lines.
static constexpr int ReportColumns = 102;
static constexpr int ReportLines = 44;

ReportPage::ReportPage(QWidget* parent) : ResultsPage(parent) {
  auto* caption = new QLabel(QStringLiteral("Файл отчета:"), this);
  caption->setTextFormat(Qt::PlainText);
  // A read-only line rather than a label: a long path scrolls in it instead of widening the
  // window, and it can be selected and copied whole.
  Path = new QLineEdit(this);
  Path->setObjectName(QStringLiteral("ReportPath"));
  Path->setReadOnly(true);
  Path->setFrame(false);
  Path->setFocusPolicy(Qt::ClickFocus);
  caption->setBuddy(Path);

  Text = new QPlainTextEdit(this);
  Text->setObjectName(QStringLiteral("ReportText"));
  Text->setReadOnly(true);
  Text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The report's layout is its columns: lines are never wrapped.
  Text->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text->setFont(ReportFont());

  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(caption);
  pathRow->addWidget(Path, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(pathRow);
  layout->addWidget(Text, 1);
}

void ReportPage::ShowPress(const PressResults& press) {
  const std::filesystem::path file = ReportPath(press);
  const std::u8string path = file.u8string();
  Path->setText(QString::fromUtf8(reinterpret_cast<const char*>(path.data()),
                                  qsizetype(path.size())));
  Path->setCursorPosition(0);
  const std::optional<std::string> text = ReadReportText(file);
  Text->setPlainText(QString::fromStdString(text ? *text : std::string(ReportUnreadableMessage)));
}

QSize ReportPage::sizeHint() const {
  const QFontMetrics metrics(Text->font());
  const int chrome = 2 * Text->frameWidth() + 2 * qRound(Text->document()->documentMargin()) +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QSize text(metrics.horizontalAdvance(QLatin1Char('0')) * ReportColumns + chrome,
                   metrics.lineSpacing() * ReportLines + chrome);
  const QMargins margins = layout()->contentsMargins();
  const QSize around = ResultsPage::sizeHint();
  return QSize(std::max(around.width(), text.width() + margins.left() + margins.right()),
               around.height() - Text->sizeHint().height() + text.height());
}
