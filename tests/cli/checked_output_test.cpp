// Standard output's writer, in this process: a pipe stands for the terminal or the reader.

#include "ui/cli/checked_output.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

// A reader slower than the writer keeps the pipe full, and a timer's signal, handled without
// SA_RESTART, interrupts the writer's blocked calls again and again (EINTR, or a part written):
// every byte still arrives, once and in order, and no failure is recorded.
TEST(CheckedOutput, WritesThatASignalInterruptsAreMadeAgain) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::string expected;
  for (int i = 0; i < 20000; ++i)
    expected += "2: Статический расчет рамы " + std::to_string(i) + "\n";
  std::string received;
  std::thread reader([&] {
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarm, nullptr);  // the signal is the writer's alone
    char buffer[1024];
    for (;;) {
      const ssize_t n = read(ends[0], buffer, sizeof buffer);
      if (n == 0) break;
      if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
  struct sigaction tick {
  }, before{};
  tick.sa_handler = [](int) {};
  sigemptyset(&tick.sa_mask);
  ASSERT_EQ(sigaction(SIGALRM, &tick, &before), 0);
  const itimerval often = {{0, 300}, {0, 300}}, off = {};
  ASSERT_EQ(setitimer(ITIMER_REAL, &often, nullptr), 0);
  std::FILE* file = fdopen(ends[1], "w");
  ASSERT_NE(file, nullptr);
  CheckedOutput output(file);
  for (std::size_t at = 0; at < expected.size(); at += 3000)
    EXPECT_TRUE(output.Write(std::string_view(expected).substr(at, 3000)));
  EXPECT_TRUE(output.Flush());
  EXPECT_EQ(output.Error(), 0);
  setitimer(ITIMER_REAL, &off, nullptr);
  sigaction(SIGALRM, &before, nullptr);
  std::fclose(file);
  reader.join();
  EXPECT_EQ(received.size(), expected.size());
  EXPECT_TRUE(received == expected);
}

// The first failure is kept: nothing more is written, and the error is the system's.
TEST(CheckedOutput, RemembersItsFirstFailure) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  CheckedOutput output(full);
  EXPECT_TRUE(output.Write("held back"));
  EXPECT_FALSE(output.Flush());
  EXPECT_EQ(output.Error(), ENOSPC);
  EXPECT_FALSE(output.Write("more"));
  EXPECT_FALSE(output.Flush());
  std::fclose(full);
}
