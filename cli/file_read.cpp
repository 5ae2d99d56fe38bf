/*
 * Reads the start of a file into a string and words the system's error numbers for the user. A
 * folder is refused before any reading, since a POSIX system lets one be opened read-only and the
 * fault would show only at the first read.
 */
#include "cli/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#endif
#include <unistd.h>

#include <cerrno>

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
      return "ошибка чтения (код " + std::to_string(error) + ")";
  }
}

bool ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes,
                   std::string& problem) {
  bytes.clear();
#ifdef _WIN32
  // By its UTF-8 name: open takes ANSI names on Windows, and refuses a folder as unreadable.
  std::error_code ec;
  if (std::filesystem::is_directory(PathFromUtf8(path), ec)) {
    problem = ReadProblem(EISDIR);
    return false;
  }
  const int fd = _wopen(PathFromUtf8(path).c_str(), _O_RDONLY | _O_BINARY);
#else
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
  if (fd < 0) {
    problem = ReadProblem(errno);
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    problem = ReadProblem(EISDIR);
    return false;
  }
  char buffer[1 << 16];
  // With a limit of 10, a file of exactly 10 bytes goes round once more and ends on a read of 0; a
  // longer one ends the loop by its size.
  while (bytes.size() <= limit) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // The error number is taken before close, which may change it.
      problem = ReadProblem(errno);
      close(fd);
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  // The last block may overshoot by almost a whole buffer.
  if (bytes.size() > limit + 1) bytes.resize(limit + 1);
  return true;
}
