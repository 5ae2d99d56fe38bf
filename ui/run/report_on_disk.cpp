#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "ui/run/report_on_disk.h"

static void RecordFailure(PendingReport& report, int error) {
  report.Error = error;
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      report.Failure = FileFailure::DirectoryMissing;
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      report.Failure = FileFailure::DirectoryNotWritable;
      break;
    case ENAMETOOLONG:
      report.Failure = FileFailure::NameTooLong;
      break;
    case ENOSPC:
    case EDQUOT:
      report.Failure = FileFailure::DiskFull;
      break;
    default:
      report.Failure = FileFailure::Other;
  }
}

std::filesystem::path ReportPathIn(const std::filesystem::path& directory,
                                   std::string_view fileName) {
  return directory / std::string(fileName);
}

bool OpenPendingReport(const std::filesystem::path& directory, std::string_view fileName,
                       PendingReport& report) {
  report = PendingReport{};
  // The name comes from the student's own text; it must name a file in `directory` and no
  // other. Control characters (a line feed pasted into the name, say) would also break the
  // report's CR LF lines and the one-line status, so they are refused with the separators.
  const auto forbidden = [](unsigned char c) {
    return c == '/' || c == '\\' || c < 0x20 || c == 0x7F;
  };
  if (std::any_of(fileName.begin(), fileName.end(), forbidden)) {
    report.Failure = FileFailure::ForbiddenCharacter;
    return false;
  }
  report.Target = ReportPathIn(directory, fileName);
  // A short name of our own, so a long report name fails only at the rename, with the file
  // system's own verdict on its length.
  const std::string stem = ".karkas-" + std::to_string(getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    report.Temporary = directory / (stem + std::to_string(attempt) + ".tmp");
    report.Descriptor =
        open(report.Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (report.Descriptor >= 0) return true;
    if (errno != EEXIST) break;
  }
  RecordFailure(report, errno);
  report.Temporary.clear();
  return false;
}

static bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool CommitPendingReport(PendingReport& report, std::string_view bytes) {
  int error = 0;
  // fsync before the rename: after a crash the target holds either the old report or the new.
  if (!WriteAll(report.Descriptor, bytes) || fsync(report.Descriptor) != 0) error = errno;
  if (close(report.Descriptor) != 0 && error == 0) error = errno;
  report.Descriptor = -1;
  if (error == 0 && rename(report.Temporary.c_str(), report.Target.c_str()) != 0) error = errno;
  if (error != 0) {
    RecordFailure(report, error);
    DiscardPendingReport(report);
    return false;
  }
  report.Temporary.clear();
  return true;
}

void DiscardPendingReport(PendingReport& report) {
  if (report.Descriptor >= 0) close(report.Descriptor);
  report.Descriptor = -1;
  if (!report.Temporary.empty()) unlink(report.Temporary.c_str());
  report.Temporary.clear();
}

std::string FileFailureMessage(const PendingReport& report, std::string_view file) {
  const std::string message = std::string(file) + " не записан: ";
  switch (report.Failure) {
    case FileFailure::ForbiddenCharacter:
      return message +
             "фамилия или группа содержит знак, недопустимый в имени файла (например, / или \\).";
    case FileFailure::DirectoryMissing:
      return message + "рабочая папка не найдена.";
    case FileFailure::DirectoryNotWritable:
      return message + "запись в рабочую папку запрещена.";
    case FileFailure::NameTooLong:
      return message + "имя файла слишком длинное, сократите фамилию или группу.";
    case FileFailure::DiskFull:
      return message + "на диске нет места.";
    case FileFailure::None:
    case FileFailure::Other:
      break;
  }
  return message + "ошибка записи на диск (код " + std::to_string(report.Error) + ").";
}
