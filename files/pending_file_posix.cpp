// The report's way to disk on POSIX systems.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "files/pending_file.h"
#include "files/temporary_file.h"

static void RecordFailure(PendingFile& report, int error) {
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
    case EISDIR:
      report.Failure = FileFailure::FolderInTheWay;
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
  RecordFailure(report, errno);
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

bool CommitPendingFile(PendingFile& report, std::string_view bytes) {
  int error = 0;
  // fsync before the file takes its name: after a crash the target holds the old report or
  // the new one. The unnamed file lives only while it is open, so it is closed last.
  if (!WriteAll(report.Descriptor, bytes) || fsync(report.Descriptor) != 0) error = errno;
  // What this last check saw spares the link under the report's name when an older one stands.
  bool olderSeen = false;
  if (error == 0 && !CheckTargetReplaceable(report, olderSeen)) {
    DiscardPendingFile(report);
    return false;
  }
  if (error == 0)
    error = LinkTemporaryFile(report.Descriptor, report.Temporary, report.Target, olderSeen);
  if (close(report.Descriptor) != 0 && error == 0) error = errno;
  report.Descriptor = -1;
  if (error != 0) {
    RecordFailure(report, error);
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
