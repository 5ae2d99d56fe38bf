#include "ui/window/combinations_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "combinations/combinations_file.h"
#include "ui/run/report_on_disk.h"
#include "ui/window/file_text_view.h"

static QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

CombinationsPage::CombinationsPage(QWidget* parent) : ResultsPage(parent) {
  auto* caption = new QLabel(QStringLiteral("Файл сочетаний:"), this);
  caption->setTextFormat(Qt::PlainText);
  Path = MakePathLine(this, QStringLiteral("CombinationsPath"));
  caption->setBuddy(Path);
  SaveButton = new QPushButton(QStringLiteral("Сохранить в файл"), this);
  SaveButton->setObjectName(QStringLiteral("SaveCombinations"));
  SaveButton->setAutoDefault(true);  // Enter presses it, as Space does
  connect(SaveButton, &QPushButton::clicked, this, &CombinationsPage::Save);
  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("CombinationsStatus"));
  Status->setTextFormat(Qt::PlainText);
  Status->setWordWrap(true);
  Text = MakeFileText(this, QStringLiteral("CombinationsText"));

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

void CombinationsPage::ShowPress(const PressResults& press) {
  Press = &press;
  const FrameInput& in = press.Outcome.Input;
  ShowPath(Path, ReportPathIn(press.Directory, CombinationsFileName(in.StudentName, in.GroupName)));
  Status->clear();
  Text->setPlainText(FromUtf8(CombinationsText(press.Outcome)));
}

void CombinationsPage::Save() {
  if (Press == nullptr) return;
  std::string message;
  SaveCombinationsFile(Press->Outcome, Press->Directory, message);
  Status->setText(FromUtf8(message));
}

// The table's widest line has 119 columns; a printed page holds about this many lines.
static constexpr int TableColumns = 122;
static constexpr int TableLines = 44;

QSize CombinationsPage::sizeHint() const {
  return FileTextPageHint(*this, *Text, ResultsPage::sizeHint(), TableColumns, TableLines);
}
