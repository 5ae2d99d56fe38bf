#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/run/file_failure_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/webassembly_skip.h"

// Runs a press where the directory's permission bits apply: as root, in a child process that
// has given up root and sends back how the run ended and its caption.
static bool RunWithoutRoot(FormTexts& form, const std::filesystem::path& dir, RunEnd& end) {
  if (geteuid() != 0) {
    end = RunCalculation(form, dir).End;
    return true;
  }
  int ends[2];
  if (pipe(ends) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
    const RunEnd childEnd = RunCalculation(form, dir).End;
    const std::string reply = std::to_string(static_cast<int>(childEnd)) + form.Label25;
    _exit(write(ends[1], reply.data(), reply.size()) == ssize_t(reply.size()) ? 0 : 1);
  }
  close(ends[1]);
  std::string reply;
  char buffer[512];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) reply.append(buffer, n);
  close(ends[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0 || reply.empty())
    return false;
  end = static_cast<RunEnd>(reply[0] - '0');
  form.Label25 = reply.substr(1);
  return true;
}

TEST(ReportFileFailure, DirectoryNotWritable) {
  FilledDir dir;
  std::filesystem::permissions(dir.Dir.Path, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  FormTexts form = ExampleFrameTexts();
  RunEnd end;
  if (!RunWithoutRoot(form, dir.Dir.Path, end))
    GTEST_SKIP() << "cannot run without root here: the directory's permissions would not apply";
  EXPECT_EQ(end, RunEnd::FileNotWritten);
  EXPECT_EQ(form.Label25, "Файл отчета не записан: запись в рабочую папку запрещена.");
  EXPECT_EQ(SnapshotDirectory(dir.Dir.Path), dir.Before);
}

TEST(ReportFileFailure, WriteFailingHalfwayKeepsTheEarlierReport) {
  SKIP_IN_WEBASSEMBLY("Node gives a program no file size limit");
  // A file size limit below the report's size makes the write fail after part of it.
  FilledDir dir;
  FormTexts form = ExampleFrameTexts();
  RunOutcome outcome;
  {
    const FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.Applied());
    outcome = RunCalculation(form, dir.Dir.Path);
  }
  ExpectNotWritten(outcome, form,
                   "Файл отчета не записан: файл больше, чем допускает система (код " +
                       std::to_string(EFBIG) + ").");
  EXPECT_EQ(outcome.Solution.Cases.size(), 5u);
  EXPECT_EQ(SnapshotDirectory(dir.Dir.Path), dir.Before);
}

// A folder whose path is longer than the system takes, under a short name: it is the path to
// shorten, not the name.
TEST(ReportFileFailure, FolderPathTooLongIsNotTheNamesFault) {
  SKIP_IN_WEBASSEMBLY("its file system has no calls relative to a folder (mkdirat, openat)");
  ScratchDirectory root;
  std::filesystem::path deep = root.Path;
  const std::string level(200, 'd');
  int fd = open(root.Path.c_str(), O_RDONLY | O_DIRECTORY);
  // Made one level at a time: the whole path is too long for any one call.
  for (int k = 0; k < 22 && fd >= 0; ++k) {
    ASSERT_EQ(mkdirat(fd, level.c_str(), 0700), 0);
    const int next = openat(fd, level.c_str(), O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = next;
    deep /= level;
  }
  ASSERT_GE(fd, 0);
  close(fd);
  ASSERT_GT(deep.native().size(), std::size_t(PATH_MAX));
  FormTexts form = ExampleFrameTexts();
  ExpectNotWritten(RunCalculation(form, deep), form,
                   "Файл отчета не записан: путь к файлу длиннее, чем допускает система; "
                   "выберите папку с более коротким путем.");
}
