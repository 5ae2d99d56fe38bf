#include "files/temporary_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"

static std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TemporaryFile, UnnamedUntilItTakesTheReportsName) {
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
  EXPECT_EQ(named, HiddenTemporaryName(dir.Path, 0));
  ASSERT_EQ(write(fd, "new\r\n", 5), 5);
  close(fd);
  EXPECT_EQ(LinkTemporaryFile(-1, named, dir.Path / "report.txt", false), 0);
  EXPECT_EQ(Names(dir.Path), std::vector<std::string>{"report.txt"});
}

// A child makes a named temporary and waits; the signal must take the file with the child.
static void ExpectSignalRemoves(int signal, bool removed) {
  ScratchDirectory dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    std::filesystem::path named;
    const bool made = OpenNamedTemporary(dir.Path, named) >= 0;
    if (write(ready[1], made ? "1" : "0", 1) != 1) _exit(2);
    for (;;) pause();
  }
  char made = 0;
  ASSERT_EQ(read(ready[0], &made, 1), 1);
  ASSERT_EQ(made, '1');
  ASSERT_EQ(Names(dir.Path).size(), 1u);
  kill(child, signal);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "the signal still ends it";
  EXPECT_EQ(Names(dir.Path).empty(), removed);
  // Whatever a killed run left, the next run in the folder sweeps it away.
  SweepDeadTemporaries(dir.Path);
  EXPECT_TRUE(Names(dir.Path).empty());
  close(ready[0]);
  close(ready[1]);
}

TEST(TemporaryFile, SigintAndSigtermRemoveANamedOneAndSigkillLeavesItToTheSweep) {
  ExpectSignalRemoves(SIGINT, true);
  ExpectSignalRemoves(SIGTERM, true);
  ExpectSignalRemoves(SIGKILL, false);
}

TEST(TemporaryFile, SweepTakesOnlyTheTemporariesOfDeadProcesses) {
  ScratchDirectory dir;
  // pid 1 is alive for as long as the system runs; a child that has been reaped is not.
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  ASSERT_GT(dead, 0);
  waitpid(dead, nullptr, 0);
  const std::string deadName = ".karkas-" + std::to_string(dead) + "-0.tmp";
  for (const std::string& name :
       {deadName, std::string(".karkas-1-0.tmp"), std::string(".karkas-x-0.tmp"),
        std::string(".karkas-" + std::to_string(dead) + "-0.txt"), std::string("report.txt")})
    WriteBytes(dir.Path / name, "x");
  std::filesystem::create_directory(dir.Path / (".karkas-" + std::to_string(dead) + "-1.tmp"));
  SweepDeadTemporaries(dir.Path);
  std::vector<std::string> kept = {".karkas-" + std::to_string(dead) + "-0.txt",
                                   ".karkas-" + std::to_string(dead) + "-1.tmp",
                                   ".karkas-1-0.tmp", ".karkas-x-0.tmp", "report.txt"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(dir.Path), kept);
}
