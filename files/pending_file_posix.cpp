// The report's way to disk on POSIX systems.

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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
      report.Failure = FileFailure::DirectoryMissing;
      break;
    case ENOTDIR: {
      // Either the folder is missing on the way, or its own path names a file.
      struct stat st {};
      report.Failure = stat(report.Target.parent_path().c_str(), &st) == 0 && !S_ISDIR(st.st_mode)
                           ? FileFailure::DirectoryIsFile
                           : FileFailure::DirectoryMissing;
      break;
    }
    case EACCES:
    case EPERM:
      // The temporary was made in the folder, so the folder takes files: what refuses the
      // rename is the older file itself (append-only or immutable).
      report.Failure = stage == Stage::Replacing ? FileFailure::TargetProtected
                                                 : FileFailure::DirectoryNotWritable;
      break;
    case EROFS:
      report.Failure = FileFailure::ReadOnlyDisk;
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

// A device, a FIFO or a socket under the target's name is never replaced by a file.
static void RecordNotAFile(PendingFile& report, const struct stat& st) {
  report.Failure = S_ISFIFO(st.st_mode) ? FileFailure::FifoNotRead : FileFailure::DeviceInTheWay;
}

// An older report is replaced only where the user could have emptied it: one without write
// permission is kept, and so is a folder of that name. The permission bits decide, not
// access(), which grants root everything; a read-only disk says so itself. `olderSeen` tells
// whether an older file was there.
static bool CheckTargetReplaceable(PendingFile& report, bool& olderSeen) {
  struct stat st {};
  olderSeen = stat(report.Target.c_str(), &st) == 0;
  if (!olderSeen) return true;  // no older file (or the folder's fault)
  if (S_ISDIR(st.st_mode)) {
    report.Failure = FileFailure::FolderInTheWay;
  } else if (!S_ISREG(st.st_mode)) {
    RecordNotAFile(report, st);
  } else if (access(report.Target.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0) {
    report.Failure = errno == EROFS ? FileFailure::ReadOnlyDisk : FileFailure::TargetProtected;
  }
  return report.Failure == FileFailure::None;
}

// Standard output or error under a name of its own (/dev/stdout, /dev/fd/2, /proc/self/fd/1 or a
// link of the user's to the same file): that descriptor, or -1.
static int StandardStreamNamed(const std::filesystem::path& target, const struct stat& st) {
  struct stat link {};
  if (lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return -1;
  for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat stream {};
    if (fstat(fd, &stream) == 0 && stream.st_dev == st.st_dev && stream.st_ino == st.st_ino)
      return fd;
  }
  return -1;
}

static bool IsNullDevice(const struct stat& st) {
  return S_ISCHR(st.st_mode) && major(st.st_rdev) == 1 && minor(st.st_rdev) == 3;
}

// The character devices written into: the null device and terminals (Linux's numbering; a
// terminal is confirmed once open). Any other device is not even opened, since opening alone
// may start one (a watchdog, a tape).
static bool IsWritableDevice(const struct stat& st) {
  if (!S_ISCHR(st.st_mode)) return false;
  const unsigned kind = major(st.st_rdev);
  return IsNullDevice(st) || kind == 4 || (kind == 5 && minor(st.st_rdev) <= 1) ||
         (kind >= 136 && kind <= 143);
}

// A target that is no file to replace, opened to be written into as it stands: true with the
// descriptor in `report`, or false with the failure recorded where it is refused. Untouched
// (true, not Direct) where the target is a regular file, a folder or nothing.
static bool OpenInPlace(PendingFile& report) {
  struct stat st {};
  if (stat(report.Target.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return true;
  const int stream = StandardStreamNamed(report.Target, st);
  if (stream < 0 && S_ISREG(st.st_mode)) return true;
  report.Direct = true;
  if (stream >= 0) {
    report.Descriptor = fcntl(stream, F_DUPFD_CLOEXEC, 3);
  } else if (S_ISFIFO(st.st_mode) || IsWritableDevice(st)) {
    // Not blocking: a FIFO without a reader says so (ENXIO) instead of waiting for one.
    report.Descriptor = RetryInterrupted(
        [&] { return open(report.Target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC); });
    if (report.Descriptor < 0 && errno == ENXIO) {
      report.Failure = FileFailure::FifoNotRead;
      return false;
    }
    if (report.Descriptor >= 0 && S_ISCHR(st.st_mode) && !IsNullDevice(st) &&
        !isatty(report.Descriptor)) {
      close(report.Descriptor);
      report.Descriptor = -1;
      report.Failure = FileFailure::DeviceInTheWay;
      return false;
    }
    if (report.Descriptor >= 0)
      fcntl(report.Descriptor, F_SETFL, fcntl(report.Descriptor, F_GETFL) & ~O_NONBLOCK);
  } else {
    RecordNotAFile(report, st);
    return false;
  }
  if (report.Descriptor >= 0) return true;
  RecordFailure(report, errno, Stage::Writing);
  return false;
}

bool OpenPendingFile(const std::filesystem::path& directory, std::string_view fileName,
                     PendingFile& report) {
  if (!StartPendingFile(fileName, report)) return false;
  report.Target = FilePathIn(directory, fileName);
  if (!OpenInPlace(report)) return false;
  if (report.Direct) return true;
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

static bool WriteAll(const PendingFile& report, std::string_view bytes) {
  // Written into standard output or error, the bytes come after what stdio still holds.
  if (report.Direct) std::fflush(nullptr);
  const int fd = report.Descriptor;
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
  if (WriteAll(report, bytes)) return true;
  RecordFailure(report, errno, Stage::Writing);
  DiscardPendingFile(report);
  return false;
}

// Into a target written as it stands: nothing to flush to disk and nothing to rename.
static bool CommitInPlace(PendingFile& report, std::string_view bytes) {
  int error = WriteAll(report, bytes) ? 0 : errno;
  if (CloseFailed(report) && error == 0) error = errno;
  if (error == 0) return true;
  RecordFailure(report, error, Stage::Writing);
  return false;
}

bool CommitPendingFile(PendingFile& report, std::string_view bytes) {
  if (report.Direct) return CommitInPlace(report, bytes);
  int error = 0;
  Stage stage = Stage::Writing;  // Replacing once an older file is to be renamed over
  // fsync before the file takes its name: after a crash the target holds the old report or
  // the new one.
  if (!WriteAll(report, bytes) || RetryInterrupted([&] { return fsync(report.Descriptor); }) != 0)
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
