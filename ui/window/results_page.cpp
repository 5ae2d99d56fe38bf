/*
 * Joins the press's directory and report file name into one path.
 */
#include "ui/window/results_page.h"

#include "files/pending_file.h"

std::filesystem::path ReportPath(const PressResults& press) {
  return FilePathIn(press.Directory, press.Outcome.FileName);
}
