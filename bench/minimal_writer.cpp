// The floor of one karkas-cli run: a program that does nothing but the file work of a report.
// It reads the bytes of a report once (one open, read and close), writes them into a temporary
// file in DIR, fsyncs it and renames it over DIR/NAME, as the run does with its report.
// Usage: minimal-writer REPORT DIR NAME
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  static char bytes[1 << 16];
  const int in = open(argv[1], O_RDONLY);
  const ssize_t size = in < 0 ? -1 : read(in, bytes, sizeof bytes);
  if (size <= 0 || close(in) != 0) return 1;
  char temporary[4096], target[4096];
  snprintf(temporary, sizeof temporary, "%s/.minimal-%d.tmp", argv[2], getpid());
  snprintf(target, sizeof target, "%s/%s", argv[2], argv[3]);
  const int out = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (out < 0 || write(out, bytes, size) != size || fsync(out) != 0 || close(out) != 0) return 1;
  return rename(temporary, target) == 0 ? 0 : 1;
}
