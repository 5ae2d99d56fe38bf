/*
 * Saves the calculation's trace as a text file named after the student and the group, and returns
 * the outcome with a message for the user.
 */
#include "checks/trace_file.h"

#include "checks/trace_content.h"
#include "ui/run/report_on_disk.h"

std::string TraceFileName(std::string_view studentName, std::string_view groupName) {
  return "Ход расчета " + std::string(studentName) + " гр " + std::string(groupName) + ".txt";
}

SavedTrace SaveTrace(const FrameInput& in, const RunResults& run,
                     const std::filesystem::path& directory) {
  SavedTrace saved;
  saved.FileName = TraceFileName(in.StudentName, in.GroupName);
  PendingReport file;
  // The trace is rendered only if the file could be opened; when either step fails, the failure
  // message is drawn from the same pending file.
  saved.Written = OpenPendingReport(directory, saved.FileName, file) &&
                  CommitPendingReport(file, RenderTrace(in, run));
  saved.Message = saved.Written ? "Сформирован файл " + saved.FileName
                                : FileFailureMessage(file, "Файл хода расчета");
  return saved;
}
