#include "ui/qt/combinations_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "combinations/combination_choice.h"

// The table's widest line has 100 columns.
static constexpr int TableColumns = 102;

static QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

static QLabel* BuddyLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(buddy);
  return label;
}

CombinationsPage::CombinationsPage(QWidget* parent)
    : FileSavingPage(
          QStringLiteral("Файл сочетаний:"), QStringLiteral("Combinations"), TableColumns,
          &ResultsContent::Combinations,
          [this](const ResultsInput& press) { return SaveChosen(press); }, parent) {
  Code = new QComboBox(this);
  Code->setObjectName(QStringLiteral("CombinationsCode"));
  for (LoadCode code : {LoadCode::Snip1985, LoadCode::Sp2016})
    Code->addItem(FromUtf8(LoadCodeName(code)), static_cast<int>(code));
  RoofLoadFactor = new QLineEdit(QStringLiteral("1.1"), this);
  RoofLoadFactor->setObjectName(QStringLiteral("CombinationsRoofLoadFactor"));
  const int digit = RoofLoadFactor->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  RoofLoadFactor->setMaximumWidth(digit * 8);
  auto* row = new QHBoxLayout;
  row->addWidget(BuddyLabel(QStringLiteral("Нормы:"), Code, this));
  row->addWidget(Code);
  row->addSpacing(16);
  row->addWidget(
      BuddyLabel(QStringLiteral("gamma_f нагрузки 1 (анкерные болты):"), RoofLoadFactor, this));
  row->addWidget(RoofLoadFactor);
  row->addStretch(1);
  InsertChoices(row);
  connect(Code, &QComboBox::currentIndexChanged, this, &CombinationsPage::ChoiceChanged);
  connect(RoofLoadFactor, &QLineEdit::textChanged, this, &CombinationsPage::ChoiceChanged);
}

// The description holds the table by the default rules; a choice made on an earlier press
// holds for this one.
void CombinationsPage::ShowPress(const ResultsInput& press, const ResultsContent& content) {
  FileSavingPage::ShowPress(press, content);
  if (!(Chosen == CombinationRules{})) ShowFile(DescribeCombinations(press, Chosen));
}

// A refused gamma_f leaves the text as it was and says why; the code takes effect at once.
void CombinationsPage::ChoiceChanged() {
  const std::string status =
      ChooseCombinationRules(Chosen, static_cast<LoadCode>(Code->currentData().toInt()),
                             RoofLoadFactor->text().toStdString());
  if (ShownPress() != nullptr) ShowFile(DescribeCombinations(*ShownPress(), Chosen));
  if (!status.empty()) ShowStatus(status);
}

SavedFile CombinationsPage::SaveChosen(const ResultsInput& press) const {
  return SaveChosenCombinations(press, Chosen, RoofLoadFactor->text().toStdString());
}
