// The floor of a karkas-cli run: a program that does nothing but the file work of its files.
// It reads the bytes of each FILE once (one open, read and close), writes them into a temporary
// file in DIR, fsyncs it and renames it over DIR/NAME, as the run does with each of its files.
// A NAME of "-" writes the bytes to standard output instead, as the run prints its JSON.
// Usage: minimal-writer DIR FILE NAME [FILE NAME]...
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 4 || argc % 2 != 0) return 2;
  static char bytes[8][1 << 16];
  ssize_t sizes[8];
  const int files = (argc - 2) / 2;
  if (files > 8) return 2;
  for (int i = 0; i < files; ++i) {
    const int in = open(argv[2 + 2 * i], O_RDONLY);
    sizes[i] = in < 0 ? -1 : read(in, bytes[i], sizeof bytes[i]);
    if (sizes[i] <= 0 || close(in) != 0) return 1;
  }
  for (int i = 0; i < files; ++i) {
    if (strcmp(argv[3 + 2 * i], "-") == 0) {
      if (write(STDOUT_FILENO, bytes[i], sizes[i]) != sizes[i]) return 1;
      continue;
    }
    char temporary[4096], target[4096];
    snprintf(temporary, sizeof temporary, "%s/.minimal-%d.tmp", argv[1], getpid());
    snprintf(target, sizeof target, "%s/%s", argv[1], argv[3 + 2 * i]);
    const int out = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0 || write(out, bytes[i], sizes[i]) != sizes[i] || fsync(out) != 0 ||
        close(out) != 0 || rename(temporary, target) != 0)
      return 1;
  }
  return 0;
}
