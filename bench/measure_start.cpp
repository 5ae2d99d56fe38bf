// Starts a program several times and reports its wall time and its peak memory.
// Usage: measure-start [--ready] RUNS PROGRAM [ARGS...]
// With --ready the program prints, as its last output line, the CLOCK_MONOTONIC time in
// nanoseconds at which it became ready; the time from the fork to that moment is reported too.
// One extra first run warms the page cache and is not counted.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

struct StartSample {
  double ReadyMs = -1;
  double ExitMs = 0;
  long PeakKiB = 0;
};

static long long NowNs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

static bool StartOnce(char** command, bool ready, StartSample& sample) {
  int out[2];
  if (pipe(out) != 0) return false;
  const long long started = NowNs();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execvp(command[0], command);
    std::perror(command[0]);
    _exit(127);
  }
  close(out[1]);
  std::string printed;
  char chunk[4096];
  for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;)
    if (ready) printed.append(chunk, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return false;
  sample.ExitMs = (NowNs() - started) / 1e6;
  sample.PeakKiB = usage.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "measure-start: %s failed (status %d)\n", command[0], status);
    return false;
  }
  if (ready) {
    while (!printed.empty() && printed.back() == '\n') printed.pop_back();
    const long long readyNs = std::atoll(printed.c_str() + printed.find_last_of('\n') + 1);
    if (readyNs <= started) {
      std::fprintf(stderr, "measure-start: %s printed no ready time\n", command[0]);
      return false;
    }
    sample.ReadyMs = (readyNs - started) / 1e6;
  }
  return true;
}

static double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

int main(int argc, char** argv) {
  int first = 1;
  const bool ready = argc > first && std::strcmp(argv[first], "--ready") == 0;
  if (ready) ++first;
  const int runs = argc > first + 1 ? std::atoi(argv[first]) : 0;
  if (runs < 1) {
    std::fprintf(stderr, "usage: measure-start [--ready] RUNS PROGRAM [ARGS...]\n");
    return 2;
  }
  char** command = argv + first + 1;
  std::vector<double> readyMs, exitMs;
  long peakKiB = 0;
  for (int k = 0; k <= runs; ++k) {
    StartSample s;
    if (!StartOnce(command, ready, s)) return 1;
    if (k == 0) continue;
    readyMs.push_back(s.ReadyMs);
    exitMs.push_back(s.ExitMs);
    peakKiB = std::max(peakKiB, s.PeakKiB);
  }
  std::printf("runs %d", runs);
  if (ready) std::printf("  ready_ms %.2f", Median(readyMs));
  std::printf("  exit_ms %.2f  peak_rss_kib %ld\n", Median(exitMs), peakKiB);
  return 0;
}
