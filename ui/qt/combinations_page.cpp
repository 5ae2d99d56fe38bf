/*
 * Lets the student choose the load code and gamma_f and shows the text that follows from them.
 * Both widgets report to ChoiceChanged, which passes their values through ChooseRules into the
 * shared state and then shows the page's text again. The typed factor is kept even before there
 * are results to show.
 */
#include "ui/qt/combinations_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "combinations/combination_choice.h"

static QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

static QLabel* BuddyLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(buddy);
  return label;
}

CombinationsPage::CombinationsPage(std::size_t row, Form1State& state, QWidget* parent)
    : FileSavingPage(row, state, parent) {
  Code = new QComboBox(this);
  Code->setObjectName(QStringLiteral("CombinationsCode"));
  // The enum value travels as item data, so ChoiceChanged does not depend on the order of the
  // items.
  for (LoadCode code : {LoadCode::Snip1985, LoadCode::Sp2016})
    Code->addItem(FromUtf8(LoadCodeName(code)), static_cast<int>(code));
  RoofLoadFactor = new QLineEdit(FromUtf8(state.TypedFactor), this);
  RoofLoadFactor->setObjectName(QStringLiteral("CombinationsRoofLoadFactor"));
  const int digit = RoofLoadFactor->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  RoofLoadFactor->setMaximumWidth(digit * 8);
  auto* choices = new QHBoxLayout;
  choices->addWidget(BuddyLabel(QStringLiteral("Нормы:"), Code, this));
  choices->addWidget(Code);
  choices->addSpacing(16);
  choices->addWidget(
      BuddyLabel(QStringLiteral("gamma_f нагрузки 1 (анкерные болты):"), RoofLoadFactor, this));
  choices->addWidget(RoofLoadFactor);
  choices->addStretch(1);
  InsertChoices(choices);
  // Connected last: the first addItem moves the index from -1 to 0, and ChoiceChanged would then
  // run before RoofLoadFactor exists.
  connect(Code, &QComboBox::currentIndexChanged, this, &CombinationsPage::ChoiceChanged);
  connect(RoofLoadFactor, &QLineEdit::textChanged, this, &CombinationsPage::ChoiceChanged);
}

// A refused gamma_f leaves the text as it was and says why; the code takes effect at once. A
// choice holds for the presses after it.
void CombinationsPage::ChoiceChanged() {
  const std::string status = ChooseRules(State, static_cast<LoadCode>(Code->currentData().toInt()),
                                         RoofLoadFactor->text().toStdString());
  // Comes after ChooseRules, which describes the page again; without results there is no content
  // to ask for.
  if (State.Shown) ShowFile(ContentOf(State).Files[Row]);
  if (!status.empty()) ShowStatus(status);
}
