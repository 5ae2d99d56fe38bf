/*
 * Supplies the saving page with the combinations' file name, text and writing, each worked out
 * afresh from the press it is given. The class keeps no data of its own.
 */
#include "ui/window/combinations_page.h"

#include "combinations/combinations_file.h"

// The table's widest line has 119 columns.
static constexpr int TableColumns = 122;

CombinationsPage::CombinationsPage(QWidget* parent)
    : FileSavingPage(QStringLiteral("Файл сочетаний:"), QStringLiteral("Combinations"),
                     TableColumns, parent) {}

std::string CombinationsPage::FileName(const PressResults& press) const {
  const FrameInput& in = press.Outcome.Input;
  return CombinationsFileName(in.StudentName, in.GroupName);
}

std::string CombinationsPage::FileText(const PressResults& press) const {
  return CombinationsText(press.Outcome.Input, press.Outcome.Solution);
}

// Only the message is passed on, so the base page learns of success or failure as text.
std::string CombinationsPage::SaveFile(const PressResults& press) const {
  return SaveCombinationsFile(press.Outcome.Input, press.Outcome.Solution, press.Directory).Message;
}
