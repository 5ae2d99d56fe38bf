#include "files/temporary_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>

#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/webassembly_skip.h"

static std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TemporaryFile, UnnamedUntilItTakesTheReportsName) {
  SKIP_IN_WEBASSEMBLY("its file system has no unnamed files (O_TMPFILE)");
  ScratchDirectory dir;
  std::filesystem::path named;
  const int fd = OpenTemporaryFile(dir.Path, named);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(named.empty()) << "this file system has O_TMPFILE";
  EXPECT_TRUE(Names(dir.Path).empty());
  ASSERT_EQ(write(fd, "new\r\n", 5), 5);
  WriteBytes(dir.Path / "report.txt", "old\r\n");
  EXPECT_EQ(LinkTemporaryFile(fd, named, dir.Path / "report.txt", true), 0);
  close(fd);
  EXPECT_EQ(Names(dir.Path), std::vector<std::string>{"report.txt"});
  EXPECT_EQ(ReadBytes(dir.Path / "report.txt"), "new\r\n");
}

// What the run saw of an older report may be out of date by the time the new one is linked
// in: one may have come, or gone, since. Each way the new report takes the name, alone.
TEST(TemporaryFile, UnnamedOneTakesTheNameWhateverWasSeenOfAnOlderReport) {
  SKIP_IN_WEBASSEMBLY("its file system has no unnamed files (O_TMPFILE)");
  for (const bool olderThere : {false, true})
    for (const bool olderSeen : {false, true}) {
      SCOPED_TRACE(testing::Message() << "older there " << olderThere << ", seen " << olderSeen);
      ScratchDirectory dir;
      if (olderThere) WriteBytes(dir.Path / "report.txt", "old\r\n");
      std::filesystem::path named;
      const int fd = OpenTemporaryFile(dir.Path, named);
      ASSERT_GE(fd, 0);
      ASSERT_TRUE(named.empty()) << "this file system has O_TMPFILE";
      ASSERT_EQ(write(fd, "new\r\n", 5), 5);
      EXPECT_EQ(LinkTemporaryFile(fd, named, dir.Path / "report.txt", olderSeen), 0);
      close(fd);
      EXPECT_EQ(Names(dir.Path), std::vector<std::string>{"report.txt"});
      EXPECT_EQ(ReadBytes(dir.Path / "report.txt"), "new\r\n");
    }
}

TEST(TemporaryFile, NamedOneIsRenamedOverTheReport) {
  ScratchDirectory dir;
  std::filesystem::path named;
  const int fd = OpenNamedTemporary(dir.Path, named);
  ASSERT_GE(fd, 0);
  // Hidden, with this process's id, and 64 random bits that no run elsewhere draws alike.
  const std::string prefix = ".karkas-" + std::to_string(getpid()) + "-";
  const std::string name = named.filename().string();
  EXPECT_EQ(named.parent_path(), dir.Path);
  EXPECT_TRUE(name.starts_with(prefix) && name.ends_with(".tmp")) << name;
  EXPECT_EQ(name.size(), prefix.size() + 16 + 4) << name;
  EXPECT_NE(HiddenTemporaryName(dir.Path), HiddenTemporaryName(dir.Path));
  ASSERT_EQ(write(fd, "new\r\n", 5), 5);
  close(fd);
  EXPECT_EQ(LinkTemporaryFile(-1, named, dir.Path / "report.txt", false), 0);
  EXPECT_EQ(Names(dir.Path), std::vector<std::string>{"report.txt"});
}

// Sets the file's last write `seconds` back, as if it had been left that long ago.
static void Age(const std::filesystem::path& file, int seconds) {
  const timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

// A child that makes a named temporary in `dir` and waits for a signal; the temporary's path, or
// "" where the child could not make it, in `name`.
static pid_t StartChildWithTemporary(const std::filesystem::path& dir, std::string& name) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    std::filesystem::path named;
    const std::string made = OpenNamedTemporary(dir, named) >= 0 ? named.string() : "";
    if (write(ready[1], made.c_str(), made.size() + 1) != ssize_t(made.size() + 1)) _exit(2);
    for (;;) pause();
  }
  char path[4096] = {};
  if (read(ready[0], path, sizeof path - 1) <= 0) path[0] = 0;
  name = path;
  close(ready[0]);
  close(ready[1]);
  return child;
}

// A child makes a named temporary and waits; the signal must take the file with the child.
static void ExpectSignalRemoves(int signal, bool removed) {
  SCOPED_TRACE(strsignal(signal));
  ScratchDirectory dir;
  std::string name;
  const pid_t child = StartChildWithTemporary(dir.Path, name);
  ASSERT_GT(child, 0);
  ASSERT_NE(name, "");
  ASSERT_EQ(Names(dir.Path).size(), 1u);
  kill(child, signal);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "the signal still ends it";
  EXPECT_EQ(Names(dir.Path).empty(), removed);
  if (removed) return;
  // What a kill -9 left, the next run in the folder sweeps away once it is a minute old.
  SweepDeadTemporaries(dir.Path);
  ASSERT_EQ(Names(dir.Path).size(), 1u) << "a fresh temporary may be one being made";
  Age(dir.Path / Names(dir.Path).front(), DeadTemporaryAge);
  SweepDeadTemporaries(dir.Path);
  EXPECT_TRUE(Names(dir.Path).empty());
}

TEST(TemporaryFile, EverySignalThatEndsTheProgramRemovesANamedOneAndSigkillLeavesItToTheSweep) {
  SKIP_IN_WEBASSEMBLY("there are no child processes or signals");
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU,
                     SIGABRT, SIGRTMIN})
    ExpectSignalRemoves(signal, true);
  ExpectSignalRemoves(SIGKILL, false);
}

// Whoever made a temporary, on this machine or another, in this PID namespace or not, holds
// its lock while it lives; only a file nobody holds, and a minute old, is swept.
TEST(TemporaryFile, SweepTakesOnlyTemporariesNobodyHoldsAndAMinuteOld) {
  SKIP_IN_WEBASSEMBLY("its file system keeps no file locks");
  ScratchDirectory dir;
  std::filesystem::path live;
  const int fd = OpenNamedTemporary(dir.Path, live);
  ASSERT_GE(fd, 0);
  Age(live, 3600);
  for (const std::string name : {".karkas-1-0.tmp", ".karkas-77-3.tmp", ".karkas-x-0.tmp",
                                 ".karkas-1-0.txt", "report.txt"}) {
    WriteBytes(dir.Path / name, "x");
    Age(dir.Path / name, DeadTemporaryAge);
  }
  WriteBytes(dir.Path / ".karkas-2-0.tmp", "being made: not locked yet");
  std::filesystem::create_directory(dir.Path / ".karkas-3-0.tmp");
  Age(dir.Path / ".karkas-3-0.tmp", 3600);
  SweepDeadTemporaries(dir.Path);
  std::vector<std::string> kept = {live.filename().string(), ".karkas-1-0.txt", ".karkas-2-0.tmp",
                                   ".karkas-3-0.tmp",        ".karkas-x-0.tmp", "report.txt"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(dir.Path), kept);
  close(fd);
}

// Two machines on one shared folder may run with the same pid. The temporary's name holds random
// bits besides the pid, and a signal removes the name only while it still holds this process's
// own file: here the child's temporary is swept and another machine's file made under the very
// same name (the worst that could happen), and the signal that ends the child leaves that file.
TEST(TemporaryFile, ASignalRemovesOnlyItsOwnFileUnderTheName) {
  SKIP_IN_WEBASSEMBLY("there are no child processes or signals");
  ScratchDirectory dir;
  std::string name;
  const pid_t child = StartChildWithTemporary(dir.Path, name);
  ASSERT_GT(child, 0);
  ASSERT_NE(name, "");
  const std::filesystem::path other = dir.Path / "other machine's";
  WriteBytes(other, "another machine's report, being written");
  ASSERT_EQ(rename(other.c_str(), name.c_str()), 0);
  kill(child, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_EQ(ReadBytes(name), "another machine's report, being written");
}
