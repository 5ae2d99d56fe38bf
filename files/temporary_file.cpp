#include "files/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <random>
#include <string_view>
#include <vector>

#include "files/interrupted_call.h"

// The named temporary that a signal must remove before it ends the process. A run writes one
// file at a time, so one path is enough; it is set before the file has that name and cleared
// once the file has its final one. The name is this process's alone (HiddenTemporaryName), and
// the file's identity is kept beside it as soon as the file is made: the handler removes the
// name only while it holds that very file, never one that another machine made under it.
static char SignalledPath[PATH_MAX];
static volatile sig_atomic_t SignalledPathSet = 0;
static volatile sig_atomic_t SignalledFileKnown = 0;
static dev_t SignalledDevice = 0;
static ino_t SignalledInode = 0;

static void RemoveTemporaryAndEnd(int signal) {
  struct stat st {};
  if (SignalledPathSet && SignalledFileKnown && lstat(SignalledPath, &st) == 0 &&
      st.st_dev == SignalledDevice && st.st_ino == SignalledInode)
    unlink(SignalledPath);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigaction(signal, &standard, nullptr);
  raise(signal);
}

// Every signal whose default action ends the process, crashes included; SIGKILL alone cannot
// be caught. Only where the signal would end the process anyway: one the program ignores or
// handles itself (a sanitizer's, say) is left alone.
static void RemoveTemporaryOnSignals() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::vector<int> ending = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                             SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                             SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGSYS};
#ifdef SIGSTKFLT
  ending.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
  ending.push_back(SIGPWR);
#endif
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) ending.push_back(s);
  for (int s : ending) {
    struct sigaction old {};
    if (sigaction(s, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) ||
        old.sa_handler != SIG_DFL)
      continue;
    struct sigaction watch {};
    watch.sa_handler = RemoveTemporaryAndEnd;
    sigemptyset(&watch.sa_mask);
    sigaction(s, &watch, nullptr);
  }
}

// A live temporary holds a write lock on itself: the lock goes with its last descriptor, so
// with the process, on whichever machine it runs; a file system that passes locks on to other
// machines shows it to them too. Without locks, the sweep still waits for the file's age.
static bool LockWhole(int fd) {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_SETLK, &whole) == 0;
}

static bool RememberTemporary(const std::filesystem::path& path) {
  const std::string& text = path.native();
  if (text.size() >= sizeof SignalledPath) return false;
  SignalledPathSet = 0;
  SignalledFileKnown = 0;
  std::memcpy(SignalledPath, text.c_str(), text.size() + 1);
  SignalledPathSet = 1;
  return true;
}

// The file now under the remembered name is the one that `fd` holds open.
static void RememberTemporaryFile(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return;
  SignalledFileKnown = 0;
  SignalledDevice = st.st_dev;
  SignalledInode = st.st_ino;
  SignalledFileKnown = 1;
}

static void ForgetTemporary() {
  SignalledPathSet = 0;
  SignalledFileKnown = 0;
}

// 64 bits that no other process, on this machine or another with the same pid, draws alike:
// seeded once from the system's random source, then stepped (splitmix64) for every name.
static std::uint64_t NextNameBits() {
  static std::uint64_t state = [] {
    std::random_device random;
    return std::uint64_t(random()) << 32 ^ random() ^ std::uint64_t(getpid()) << 17;
  }();
  std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

std::filesystem::path HiddenTemporaryName(const std::filesystem::path& directory) {
  char bits[17];
  const auto end = std::to_chars(bits, bits + 16, NextNameBits(), 16).ptr;
  const std::string hex = std::string(16 - (end - bits), '0') + std::string(bits, end);
  return directory / (".karkas-" + std::to_string(getpid()) + "-" + hex + ".tmp");
}

// The pid in a name ".karkas-<pid>-<hex>.tmp", or 0 when the name is not one of ours.
static pid_t PidOfTemporary(std::string_view name) {
  constexpr std::string_view prefix = ".karkas-", suffix = ".tmp";
  if (!name.starts_with(prefix) || !name.ends_with(suffix)) return 0;
  name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc() || pid <= 0 || end == name.data() + name.size() || *end != '-') return 0;
  std::uint64_t bits = 0;
  const auto [nEnd, nError] = std::from_chars(end + 1, name.data() + name.size(), bits, 16);
  return nError == std::errc() && nEnd == name.data() + name.size() ? pid : 0;
}

// A process id tells nothing of a process on another machine, and a folder on a network
// share is written from several. A temporary is provably dead only when nobody holds its lock;
// it must also be older than a minute, which no report takes to write, for file systems whose
// locks stay on one machine and for the instant between a file's creation and its lock.
void SweepDeadTemporaries(const std::filesystem::path& directory) {
  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return;
  const time_t now = time(nullptr);
  while (const dirent* entry = readdir(dir)) {
    struct stat st {};
    if (PidOfTemporary(entry->d_name) == 0 ||
        fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        now - st.st_mtime < DeadTemporaryAge)
      continue;
    const int fd = RetryInterrupted([&] {
      return openat(dirfd(dir), entry->d_name, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    });
    if (fd < 0) continue;
    struct stat opened {};
    // The name must still be the file just locked, not one made under it since.
    if (LockWhole(fd) && fstat(fd, &opened) == 0 && opened.st_ino == st.st_ino &&
        opened.st_dev == st.st_dev)
      unlinkat(dirfd(dir), entry->d_name, 0);
    close(fd);
  }
  closedir(dir);
}

// Once per directory and process: the window sweeps at its first press, a batch at its first
// row, instead of reading a folder of a thousand reports for every student.
static void SweepOnce(const std::filesystem::path& directory) {
  static std::filesystem::path swept;
  static bool any = false;
  if (any && swept == directory) return;
  SweepDeadTemporaries(directory);
  swept = directory;
  any = true;
}

static std::string ProcFdPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

int OpenTemporaryFile(const std::filesystem::path& directory, std::filesystem::path& named) {
  named.clear();
  SweepOnce(directory);
  const std::filesystem::path here = directory.empty() ? "." : directory;
  // Linking an unnamed file in goes through /proc/self/fd: without /proc, use a named one.
  if (access("/proc/self/fd", X_OK) == 0) {
    const int fd = RetryInterrupted(
        [&] { return open(here.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); });
    if (fd >= 0) {
      LockWhole(fd);  // its hidden name, if it gets one, is locked from the start
      return fd;
    }
    // Other errors (no such folder, no permission) are the folder's, not the method's.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -1;
  }
  return OpenNamedTemporary(directory, named);
}

int OpenNamedTemporary(const std::filesystem::path& directory, std::filesystem::path& named) {
  named.clear();
  RemoveTemporaryOnSignals();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path path = HiddenTemporaryName(directory);
    if (!RememberTemporary(path)) {
      errno = ENAMETOOLONG;
      return -1;
    }
    const int fd = RetryInterrupted(
        [&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
    if (fd >= 0) {
      RememberTemporaryFile(fd);
      LockWhole(fd);
      named = path;
      return fd;
    }
    // Someone else's file under the name: not ours to remove.
    ForgetTemporary();
    if (errno != EEXIST) break;
  }
  const int error = errno;
  ForgetTemporary();
  errno = error;
  return -1;
}

int LinkTemporaryFile(int fd, const std::filesystem::path& named,
                      const std::filesystem::path& target, bool olderSeen) {
  if (!named.empty()) {
    if (RetryInterrupted([&] { return rename(named.c_str(), target.c_str()); }) != 0) return errno;
    ForgetTemporary();
    return 0;
  }
  const std::string self = ProcFdPath(fd);
  if (!olderSeen) {
    if (RetryInterrupted([&] {
          return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW);
        }) == 0)
      return 0;
    if (errno != EEXIST) return errno;
  }
  // An older report stands there: the new one gets a hidden name for the moment of a rename,
  // which replaces the old one in a single step.
  RemoveTemporaryOnSignals();
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    const std::filesystem::path hidden = HiddenTemporaryName(target.parent_path());
    if (!RememberTemporary(hidden)) return ENAMETOOLONG;
    RememberTemporaryFile(fd);  // the link is the same file as the descriptor
    if (RetryInterrupted([&] {
          return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, hidden.c_str(), AT_SYMLINK_FOLLOW);
        }) != 0) {
      error = errno;
      ForgetTemporary();
      continue;
    }
    // The instant a kill -9 could leave the hidden name behind: two calls, nothing between.
    error =
        RetryInterrupted([&] { return rename(hidden.c_str(), target.c_str()); }) == 0 ? 0 : errno;
    if (error != 0) unlink(hidden.c_str());
    if (error == EEXIST) error = EIO;  // rename never says so; keep the loop from repeating
  }
  ForgetTemporary();
  return error;
}

void RemoveNamedTemporary(std::filesystem::path& named) {
  if (named.empty()) return;
  unlink(named.c_str());
  ForgetTemporary();
  named.clear();
}
