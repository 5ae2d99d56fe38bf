// Starts a program several times and reports its wall time and its peak memory.
// Usage: measure-start [--ready] [--cold] RUNS PROGRAM [ARGS...]
//        measure-start --pair RUNS PROGRAM [ARGS...] -- FLOOR [ARGS...]
// With --ready the program prints, as its last output line, the CLOCK_MONOTONIC time in
// nanoseconds at which it became ready; the time from the fork to that moment is reported too.
// With --pair the two programs run in turn, RUNS times each, and the ratio of their wall times
// is taken pair by pair: its median and quartiles hold while the machine's speed drifts, which
// the ratio of two separate medians does not on a shared machine.
// One extra first run (of each) warms the page cache and is not counted; --cold leaves it out,
// for a program that runs for minutes.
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

static double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * (v.size() - 1) + 0.5)];
}

// The program and the floor in turn; each pair's ratio of wall times.
static int MeasurePair(int runs, char** program, char** floor) {
  std::vector<double> programMs, floorMs, ratios;
  for (int k = 0; k <= runs; ++k) {
    StartSample a, b;
    if (!StartOnce(program, false, a) || !StartOnce(floor, false, b)) return 1;
    if (k == 0) continue;
    programMs.push_back(a.ExitMs);
    floorMs.push_back(b.ExitMs);
    ratios.push_back(a.ExitMs / b.ExitMs);
  }
  std::printf(
      "runs %d  exit_ms %.3f  floor_exit_ms %.3f  ratio %.3f  ratio_q1 %.3f  ratio_q3 %.3f\n", runs,
      Median(programMs), Median(floorMs), Median(ratios), Quantile(ratios, 0.25),
      Quantile(ratios, 0.75));
  return 0;
}

int main(int argc, char** argv) {
  if (argc > 4 && std::strcmp(argv[1], "--pair") == 0) {
    const int runs = std::atoi(argv[2]);
    char** separator = std::find_if(argv + 3, argv + argc,
                                    [](const char* a) { return std::strcmp(a, "--") == 0; });
    if (runs >= 1 && separator != argv + 3 && separator + 1 < argv + argc) {
      *separator = nullptr;  // ends the program's arguments
      return MeasurePair(runs, argv + 3, separator + 1);
    }
  }
  int first = 1;
  const bool ready = argc > first && std::strcmp(argv[first], "--ready") == 0;
  if (ready) ++first;
  const bool cold = argc > first && std::strcmp(argv[first], "--cold") == 0;
  if (cold) ++first;
  const int runs = argc > first + 1 ? std::atoi(argv[first]) : 0;
  if (runs < 1) {
    std::fprintf(stderr,
                 "usage: measure-start [--ready] [--cold] RUNS PROGRAM [ARGS...]\n"
                 "       measure-start --pair RUNS PROGRAM [ARGS...] -- FLOOR [ARGS...]\n");
    return 2;
  }
  char** command = argv + first + 1;
  std::vector<double> readyMs, exitMs;
  long peakKiB = 0;
  for (int k = cold ? 1 : 0; k <= runs; ++k) {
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
