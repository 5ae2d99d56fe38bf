#include "files/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "files/device_name.h"
#include "files/error_text.h"
#include "files/interrupted_call.h"
#include "files/utf8_path.h"

static std::string ReadProblem(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "файл не найден";
    case EACCES:
    case EPERM:
      return "нет права на чтение файла";
    case EISDIR:
      return "это папка, а не файл";
    default:
      return "ошибка чтения: " + ErrnoText(error);
  }
}

// Only a regular file is read: a FIFO with no writer, a terminal or a device would keep the
// program waiting, or reading, for ever.
static std::string NotAFileProblem(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return ReadProblem(EISDIR);
  if (S_ISREG(st.st_mode)) return "";
#ifdef S_ISFIFO
  if (S_ISFIFO(st.st_mode)) return "это канал (FIFO), а не файл";
#endif
  return "это устройство, а не файл";
}

int OpenFileToRead(const std::string& path, std::string& problem) {
#ifdef _WIN32
  if (IsWindowsDeviceName(path)) {
    problem = "это имя устройства Windows, а не файла";
    return -1;
  }
  // By its UTF-8 name: open takes ANSI names on Windows, and refuses a folder as unreadable.
  std::error_code ec;
  if (std::filesystem::is_directory(PathFromUtf8(path), ec)) {
    problem = ReadProblem(EISDIR);
    return -1;
  }
  const int fd = _wopen(PathFromUtf8(path).c_str(), _O_RDONLY | _O_BINARY);
#else
  // Not blocking: a FIFO with no writer opens at once, and is then refused.
  const int fd =
      RetryInterrupted([&] { return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); });
#endif
  if (fd < 0) {
    problem = ReadProblem(errno);
    return -1;
  }
  struct stat st {};
  problem = fstat(fd, &st) != 0 ? ReadProblem(errno) : NotAFileProblem(st);
  if (!problem.empty()) {
    close(fd);
    return -1;
  }
  return fd;
}

std::ptrdiff_t ReadFileBytes(int fd, char* buffer, std::size_t size, std::string& problem) {
  for (;;) {
    const auto n = read(fd, buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
    if (n >= 0) return n;
    if (errno != EINTR) {
      problem = ReadProblem(errno);
      return -1;
    }
  }
}

bool RewindFile(int fd, std::string& problem) {
  if (lseek(fd, 0, SEEK_SET) == 0) return true;
  problem = ReadProblem(errno);
  return false;
}

bool ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes,
                   std::string& problem) {
  bytes.clear();
  const int fd = OpenFileToRead(path, problem);
  if (fd < 0) return false;
  char buffer[1 << 16];
  while (bytes.size() <= limit) {
    const std::ptrdiff_t n = ReadFileBytes(fd, buffer, sizeof buffer, problem);
    if (n == 0) break;
    if (n < 0) {
      close(fd);
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  if (bytes.size() > limit + 1) bytes.resize(limit + 1);
  return true;
}
