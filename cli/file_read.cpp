#include "cli/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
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
  while (bytes.size() <= limit) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      problem = ReadProblem(errno);
      close(fd);
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  if (bytes.size() > limit + 1) bytes.resize(limit + 1);
  return true;
}
