// The report's way to disk on POSIX systems.

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "files/error_text.h"
#include "files/interrupted_call.h"
#include "files/pending_file.h"
#include "files/temporary_file.h"

// Where the failing call stood: an older file refuses only its replacement.
enum class Stage { Writing, Replacing };

static void RecordFailure(PendingFile& report, int error, Stage stage) {
  report.Error = error;
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      report.Failure = FileFailure::DirectoryMissing;
      break;
    case EACCES:
    case EPERM:
      // The temporary was made in the folder, so the folder takes files: what refuses the
      // rename is the older file itself (append-only or immutable).
      report.Failure = stage == Stage::Replacing ? FileFailure::TargetProtected
                                                 : FileFailure::DirectoryNotWritable;
      break;
    case EROFS:
      report.Failure = FileFailure::DirectoryNotWritable;
      break;
    case EISDIR:
      report.Failure = FileFailure::FolderInTheWay;
      break;
    case ENAMETOOLONG:
      report.Failure = report.Target.filename().native().size() > NAME_MAX
                           ? FileFailure::NameTooLong
                           : FileFailure::PathTooLong;
      break;
    case ENOSPC:
    case EDQUOT:
      report.Failure = FileFailure::DiskFull;
      break;
    default:
      report.Failure = FileFailure::Other;
  }
}

std::string SystemErrorText(int error) { return ErrnoText(error); }

// An older report is replaced only where the user could have emptied it: one without write
// permission is kept, and so is a folder of that name. The permission bits decide, not
// access(), which grants root everything. `olderSeen` tells whether an older file was there.
static bool CheckTargetReplaceable(PendingFile& report, bool& olderSeen) {
  struct stat st {};
  olderSeen = stat(report.Target.c_str(), &st) == 0;
  if (!olderSeen) return true;  // no older file (or the folder's fault)
  if (S_ISDIR(st.st_mode)) report.Failure = FileFailure::FolderInTheWay;
  else if ((st.st_mode & 0222) == 0 || access(report.Target.c_str(), W_OK) != 0)
    report.Failure = FileFailure::TargetProtected;
  return report.Failure == FileFailure::None;
}

bool OpenPendingFile(const std::filesystem::path& directory, std::string_view fileName,
                       PendingFile& report) {
  if (!StartPendingFile(fileName, report)) return false;
  report.Target = FilePathIn(directory, fileName);
  bool olderSeen = false;
  if (!CheckTargetReplaceable(report, olderSeen)) return false;
  report.Descriptor = OpenTemporaryFile(directory, report.Temporary);
  if (report.Descriptor >= 0) return true;
  RecordFailure(report, errno, Stage::Writing);
  return false;
}

// Closes the file once; EINTR leaves the descriptor closed on Linux, so it is not retried and
// not a failure.
static bool CloseFailed(PendingFile& report) {
  const int fd = report.Descriptor;
  report.Descriptor = -1;
  return fd >= 0 && close(fd) != 0 && errno != EINTR;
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

bool WritePendingFile(PendingFile& report, std::string_view bytes) {
  if (WriteAll(report.Descriptor, bytes)) return true;
  RecordFailure(report, errno, Stage::Writing);
  DiscardPendingFile(report);
  return false;
}

bool CommitPendingFile(PendingFile& report, std::string_view bytes) {
  int error = 0;
  Stage stage = Stage::Writing;  // Replacing once an older file is to be renamed over
  // fsync before the file takes its name: after a crash the target holds the old report or
  // the new one.
  if (!WriteAll(report.Descriptor, bytes) ||
      RetryInterrupted([&] { return fsync(report.Descriptor); }) != 0)
    error = errno;
  // A named temporary is closed before its rename, so that a failing close still leaves the
  // older report as it was; an unnamed one lives only while it is open, so it is closed last.
  const bool named = !report.Temporary.empty();
  if (named && CloseFailed(report) && error == 0) error = errno;
  // What this last check saw spares the link under the report's name when an older one stands.
  bool olderSeen = false;
  if (error == 0 && !CheckTargetReplaceable(report, olderSeen)) {
    DiscardPendingFile(report);
    return false;
  }
  if (error == 0) {
    if (olderSeen) stage = Stage::Replacing;
    error = LinkTemporaryFile(report.Descriptor, report.Temporary, report.Target, olderSeen);
  }
  // After the link the report is written, whatever close says.
  if (!named && CloseFailed(report) && error == 0) report.LateError = errno;
  if (error != 0) {
    RecordFailure(report, error, stage);
    DiscardPendingFile(report);
    return false;
  }
  report.Temporary.clear();
  return true;
}

void DiscardPendingFile(PendingFile& report) {
  if (report.Descriptor >= 0) close(report.Descriptor);
  report.Descriptor = -1;
  RemoveNamedTemporary(report.Temporary);
}
