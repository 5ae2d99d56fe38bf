/*
 * Renders the whole trace in memory before SaveWholeFile is called, under a name built from
 * student and group, and returns that call's result unchanged.
 */
#include "method_checks/trace_file.h"

#include "method_checks/trace_content.h"

std::string TraceFileName(std::string_view studentName, std::string_view groupName) {
  return StudentFileName("Ход расчета", studentName, groupName, "txt");
}

SavedFile SaveTrace(const FrameInput& in, const FrameSolution& run, std::string_view linkWarning,
                    const std::filesystem::path& directory) {
  return SaveWholeFile(directory, TraceFileName(in.StudentName, in.GroupName),
                       RenderTrace(in, run, linkWarning), "Файл хода расчета");
}
