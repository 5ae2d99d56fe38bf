/*
 * Lays out a path line above the report's text; each press replaces both from the report's entry
 * in the content. The two size hints ask for the same columns but different line counts.
 */
#include "ui/qt/report_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <string_view>

#include "ui/qt/file_text_view.h"

// The report's widest line has 99 columns; a printed page holds about this many lines, and a
// load case's block this many.
static constexpr int ReportColumns = 102;
static constexpr int ReportLines = 44;
static constexpr int CaseLines = 8;

static QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Captioned and named by the report's row of OutputFiles.
ReportPage::ReportPage(QWidget* parent) : ResultsPage(parent) {
  const OutputFile& report = OutputFiles[ReportOutput];
  auto* caption = new QLabel(FromUtf8(report.PathCaption), this);
  caption->setTextFormat(Qt::PlainText);
  Path = MakePathLine(this, FromUtf8(report.Name) + QStringLiteral("Path"));
  caption->setBuddy(Path);
  Text = MakeFileText(this, FromUtf8(report.Name) + QStringLiteral("Text"));

  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(caption);
  // Stretch 1 gives the path all the width its caption leaves.
  pathRow->addWidget(Path, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(pathRow);
  layout->addWidget(Text, 1);
}

// The text is copied into the view, so the page keeps no pointer to `content`.
void ReportPage::ShowPress(const ResultsInput&, const ResultsContent& content) {
  const FileContent& report = content.Files[ReportOutput];
  ShowPath(Path, report.Path);
  Text->setPlainText(QString::fromStdString(report.Text));
}

QSize ReportPage::sizeHint() const {
  return FileTextPageHint(*this, *Text, ResultsPage::sizeHint(), ReportColumns, ReportLines);
}

// The same 102 columns as sizeHint but 8 lines instead of 44: the text can scroll down, while a
// report line should stay whole.
QSize ReportPage::WholeSize() const {
  return FileTextPageHint(*this, *Text, ResultsPage::minimumSizeHint(), ReportColumns, CaseLines);
}
