#pragma once

#include "ui/window/file_saving_page.h"

// The page "Ход расчета": the course of the press's calculation with the checks of the force
// method, as the trace file holds it, and a button that writes that file beside the report.
class TracePage : public FileSavingPage {
  Q_OBJECT

 public:
  explicit TracePage(QWidget* parent = nullptr);

 protected:
  std::string FileName(const PressResults& press) const override;
  std::string FileText(const PressResults& press) const override;
  std::string SaveFile(const PressResults& press) const override;
};
