#include "ui/window/trace_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "checks/trace_content.h"
#include "checks/trace_file.h"
#include "ui/run/report_on_disk.h"
#include "ui/run/report_text.h"
#include "ui/window/file_text_view.h"

static QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

TracePage::TracePage(QWidget* parent) : ResultsPage(parent) {
  auto* caption = new QLabel(QStringLiteral("Файл хода расчета:"), this);
  caption->setTextFormat(Qt::PlainText);
  Path = MakePathLine(this, QStringLiteral("TracePath"));
  caption->setBuddy(Path);
  SaveButton = new QPushButton(QStringLiteral("Сохранить в файл"), this);
  SaveButton->setObjectName(QStringLiteral("SaveTrace"));
  SaveButton->setAutoDefault(true);  // Enter presses it, as Space does
  connect(SaveButton, &QPushButton::clicked, this, &TracePage::Save);
  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("TraceStatus"));
  Status->setTextFormat(Qt::PlainText);
  Status->setWordWrap(true);  // a long file name stays whole in a narrow window
  Text = MakeFileText(this, QStringLiteral("TraceText"));

  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(caption);
  pathRow->addWidget(Path, 1);
  auto* saveRow = new QHBoxLayout;
  saveRow->addWidget(SaveButton);
  saveRow->addWidget(Status, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(pathRow);
  layout->addLayout(saveRow);
  layout->addWidget(Text, 1);
}

void TracePage::ShowPress(const PressResults& press) {
  Press = &press;
  const FrameInput& in = press.Outcome.Input;
  ShowPath(Path, ReportPathIn(press.Directory, TraceFileName(in.StudentName, in.GroupName)));
  Status->clear();
  Text->setPlainText(FromUtf8(ReportBytesAsText(RenderTrace(in, press.Outcome.Results))));
}

// Beside the report of the press on show, under the report's name rules.
void TracePage::Save() {
  if (Press == nullptr) return;
  Status->setText(
      FromUtf8(SaveTrace(Press->Outcome.Input, Press->Outcome.Results, Press->Directory).Message));
}

// The trace's widest lines (the equations) have about 100 columns; a printed page holds about
// this many lines.
static constexpr int TraceColumns = 102;
static constexpr int TraceLines = 44;

QSize TracePage::sizeHint() const {
  return FileTextPageHint(*this, *Text, ResultsPage::sizeHint(), TraceColumns, TraceLines);
}
