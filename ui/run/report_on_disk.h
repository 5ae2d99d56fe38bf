#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Why a report file could not be written.
enum class FileFailure {
  None,
  ForbiddenCharacter,  // "/" or "\\" (it would leave the directory) or a control character
  DirectoryMissing,
  DirectoryNotWritable,
  NameTooLong,
  DiskFull,
  Other,
};

// A report on its way to disk. It is written under a temporary name in the target's directory
// and renamed over the target only when complete, so an older report survives every failure.
struct PendingReport {
  std::filesystem::path Target;
  std::filesystem::path Temporary;
  int Descriptor = -1;
  FileFailure Failure = FileFailure::None;
  int Error = 0;  // errno of the call that failed
};

// The report file `fileName` (UTF-8) in `directory`.
std::filesystem::path ReportPathIn(const std::filesystem::path& directory,
                                   std::string_view fileName);
// Creates the temporary file for `fileName` in `directory` itself.
bool OpenPendingReport(const std::filesystem::path& directory, std::string_view fileName,
                       PendingReport& report);
// Writes `bytes`, flushes and closes the temporary file, then renames it over the target.
// On failure the temporary file is removed and the target is untouched.
bool CommitPendingReport(PendingReport& report, std::string_view bytes);
// Closes and removes the temporary file of a report that will not be completed.
void DiscardPendingReport(PendingReport& report);
// The Label25 text for a failed report; `file` names the kind of file in other messages.
std::string FileFailureMessage(const PendingReport& report, std::string_view file = "Файл отчета");
