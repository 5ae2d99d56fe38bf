#include "ui/window/results_page.h"

#include "ui/run/report_on_disk.h"

std::filesystem::path ReportPath(const PressResults& press) {
  return ReportPathIn(press.Directory, press.Outcome.FileName);
}
