#include "ui/window/trace_page.h"

#include "checks/trace_content.h"
#include "checks/trace_file.h"
#include "files/report_text.h"

// The trace's widest lines, the equations, have about 100 columns.
static constexpr int TraceColumns = 102;

TracePage::TracePage(QWidget* parent)
    : FileSavingPage(QStringLiteral("Файл хода расчета:"), QStringLiteral("Trace"), TraceColumns,
                     parent) {}

std::string TracePage::FileName(const PressResults& press) const {
  const FrameInput& in = press.Outcome.Input;
  return TraceFileName(in.StudentName, in.GroupName);
}

std::string TracePage::FileText(const PressResults& press) const {
  return ReportBytesAsText(RenderTrace(press.Outcome.Input, press.Outcome.Solution));
}

// Beside the report of the press on show, under the report's name rules.
std::string TracePage::SaveFile(const PressResults& press) const {
  return SaveTrace(press.Outcome.Input, press.Outcome.Solution, press.Directory).Message;
}
