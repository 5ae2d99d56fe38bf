#include "ui/report_check/report_drop.h"

#include "files/file_read.h"
#include "files/utf8_path.h"
#include "report/visible_text.h"
#include "ui/report_check/report_check.h"

static const std::string Unchanged = " Поля не изменены.";

// A number as a student types it: the report prints a fraction without its leading zero
// (".75"), the box gets it with one ("0.75").
static std::string AsTyped(std::string printed) {
  const std::size_t point = printed.starts_with('-') ? 1 : 0;
  if (printed.size() > point && printed[point] == '.') printed.insert(point, "0");
  return printed;
}

// How the file compares with the run of the texts it filled in.
static std::string Comparison(const ReportComparison& c) {
  switch (c.Verdict) {
    case ReportVerdict::Matches:
      return "";
    case ReportVerdict::LineEndsChanged:
      return " В файле " + c.LineEnds + ".";
    case ReportVerdict::Differs:
    case ReportVerdict::NotAReport:
      break;
  }
  return " Отчет отличается от расчета по этим данным в строке " + std::to_string(c.Line) + ".";
}

// Label25 is one line of the window: what a file's name or lines hold is shown there written
// out, never as the control characters themselves. The boxes get only texts that a press takes.
void FillFormFromReport(FormTexts& form, std::string_view fileName, std::string_view bytes) {
  const std::string file = "«" + VisibleText(fileName) + "»";
  const RecoveredReport report = RecoverReport(bytes);
  if (report.Comparison.Verdict == ReportVerdict::NotAReport) {
    // A reason that is a press's own caption ends with its period already.
    const std::string reason = VisibleText(report.Comparison.Reason);
    form.Label25 = "Файл " + file + " не отчет этой программы: " + reason +
                   (reason.ends_with('.') ? "" : ".") + Unchanged;
    return;
  }
  for (int box = 1; box < int(form.Text.size()); ++box) form.Text[box] = report.Form.Text[box];
  for (const NumberBox& number : NumberBoxes)
    form.Text[number.Box] = AsTyped(form.Text[number.Box]);
  form.Label25 = "Поля заполнены из отчета " + file + "." + Comparison(report.Comparison);
}

void FillFormFromReportFile(FormTexts& form, const std::filesystem::path& file) {
  const std::string name = Utf8FromPath(file.filename());
  std::string bytes, problem;
  if (ReadFileStart(Utf8FromPath(file), ReportSizeLimit, bytes, problem))
    FillFormFromReport(form, name, bytes);
  else
    form.Label25 = "Файл «" + VisibleText(name) + "» не прочитан: " + problem + "." + Unchanged;
}
