#pragma once

#include "ui/window/file_saving_page.h"

// The page "Сочетания": the left column's table of design forces and their combinations for
// the press, as its file holds it, and a button that writes that file beside the report.
class CombinationsPage : public FileSavingPage {
  Q_OBJECT

 public:
  explicit CombinationsPage(QWidget* parent = nullptr);

 protected:
  std::string FileName(const PressResults& press) const override;
  std::string FileText(const PressResults& press) const override;
  std::string SaveFile(const PressResults& press) const override;
};
