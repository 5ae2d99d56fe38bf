/*
 * Shows the text and path of one output file of a press and writes the file when its button is
 * clicked. Row ties the page together: the same index picks the captions in OutputFiles, the
 * content in ShowPress and the file to write in Save. ShowPress and pages derived from this one go
 * through ShowFile, which replaces path and text and clears the old status.
 */
#include "ui/qt/file_saving_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt/file_text_view.h"

static QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The row must be a valid index of OutputFiles. State is held by reference and must outlive the
// page.
FileSavingPage::FileSavingPage(std::size_t row, Form1State& state, QWidget* parent)
    : ResultsPage(parent), Row(row), State(state) {
  const QString name = FromUtf8(OutputFiles[row].Name);
  auto* label = new QLabel(FromUtf8(OutputFiles[row].PathCaption), this);
  label->setTextFormat(Qt::PlainText);
  Path = MakePathLine(this, name + QStringLiteral("Path"));
  label->setBuddy(Path);
  SaveButton = new QPushButton(QStringLiteral("Сохранить в файл"), this);
  SaveButton->setObjectName(QStringLiteral("Save") + name);
  SaveButton->setAutoDefault(true);  // Enter presses it, as Space does
  connect(SaveButton, &QPushButton::clicked, this, &FileSavingPage::Save);
  Status = new QLabel(this);
  Status->setObjectName(name + QStringLiteral("Status"));
  Status->setTextFormat(Qt::PlainText);
  Status->setWordWrap(true);  // a long file name stays whole in a narrow window
  Text = MakeFileText(this, name + QStringLiteral("Text"));

  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(label);
  pathRow->addWidget(Path, 1);
  auto* saveRow = new QHBoxLayout;
  saveRow->addWidget(SaveButton);
  saveRow->addWidget(Status, 1);
  Layout = new QVBoxLayout(this);
  Layout->addLayout(pathRow);
  Layout->addLayout(saveRow);
  Layout->addWidget(Text, 1);
}

void FileSavingPage::ShowPress(const ResultsInput&, const ResultsContent& content) {
  ShowFile(content.Files[Row]);
}

// Index 2 follows the path row (0) and the button row (1), pushing the text down to 3. A second
// call would put its row above the first.
void FileSavingPage::InsertChoices(QLayout* row) { Layout->insertLayout(2, row); }

void FileSavingPage::ShowFile(const FileContent& file) {
  ShowPath(Path, file.Path);
  Status->clear();
  Text->setPlainText(FromUtf8(file.Text));
}

void FileSavingPage::ShowStatus(const std::string& message) { Status->setText(FromUtf8(message)); }

void FileSavingPage::Save() {
  // Until a press is shown there is nothing to write, and the click does nothing.
  if (!State.Shown) return;
  // The message is shown whatever the outcome, so a failure is reported in the same label.
  ShowStatus(SaveOutputOf(State, Row).Message);
}

// The widest lines of the files beside the report (the combinations' table, the trace's
// equations) have about 100 columns; a printed page holds about 44 lines.
static constexpr int PageColumns = 102;
static constexpr int PageLines = 44;

QSize FileSavingPage::sizeHint() const {
  return FileTextPageHint(*this, *Text, ResultsPage::sizeHint(), PageColumns, PageLines);
}
