#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "run_fixture.h"
#include "tests/support/file_size_limit.h"
#include "ui/run/run.h"

static const std::string ValidFileName = "Статический расчет рамы Петров ПП гр 3ПГ311.txt";
static const std::string OldReport = "the report of an earlier press\r\n";

// A directory holding an earlier report and a folder that a "/" in the name could lead into.
struct FilledDir {
  FilledDir() {
    WriteBytes(Dir.Path / ValidFileName, OldReport);
    std::filesystem::create_directory(Dir.Path / "Статический расчет рамы a");
    Before = SnapshotDirectory(Dir.Path);
  }
  ScratchDirectory Dir;
  std::map<std::string, std::string> Before;
};

static void ExpectNotWritten(const RunOutcome& outcome, const FormTexts& form,
                             const std::string& message) {
  EXPECT_EQ(outcome.End, RunEnd::FileNotWritten);
  EXPECT_EQ(form.Label25, message);
  EXPECT_FALSE(outcome.FileName.empty());
}

struct NameCase {
  std::string Name;
  std::string Group;
  std::string Message;
};

TEST(ReportFileFailure, NamesThatCannotBeAFileInTheDirectory) {
  const std::string forbidden =
      "Файл отчета не записан: фамилия или группа содержит знак, недопустимый в имени файла "
      "(например, / или \\).";
  std::string longName;
  for (int k = 0; k < 130; ++k) longName += "Щ";
  const NameCase cases[] = {
      {"a/b", "3ПГ311", forbidden},
      {"Петров", "../3ПГ311", forbidden},
      {"Петров\\ПП", "3ПГ311", forbidden},
      {"Петров", "3ПГ\\..\\311", forbidden},
      {std::string("Пет\0ров", 13), "3ПГ311", forbidden},
      {"Петров\nПП", "3ПГ311", forbidden},
      {"Петров", "3ПГ\r311", forbidden},
      {"Петров\tПП", "3ПГ311", forbidden},
      {longName, "3ПГ311",
       "Файл отчета не записан: имя файла слишком длинное, сократите фамилию или группу."},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.Name + " / " + c.Group);
    FilledDir dir;
    FormTexts form = ExampleFrameTexts();
    form.Text[1] = c.Name;
    form.Text[2] = c.Group;
    const RunOutcome outcome = RunCalculation(form, dir.Dir.Path);
    ExpectNotWritten(outcome, form, c.Message);
    EXPECT_EQ(outcome.FileName, "Статический расчет рамы " + c.Name + " гр " + c.Group + ".txt");
    EXPECT_EQ(SnapshotDirectory(dir.Dir.Path), dir.Before);
  }
}

TEST(ReportFileFailure, MissingDirectory) {
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  const RunOutcome outcome = RunCalculation(form, dir.Path / "missing");
  ExpectNotWritten(outcome, form, "Файл отчета не записан: рабочая папка не найдена.");
  EXPECT_TRUE(SnapshotDirectory(dir.Path).empty());
}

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
                   "Файл отчета не записан: ошибка записи на диск (код " + std::to_string(EFBIG) +
                       ").");
  EXPECT_EQ(outcome.Results.Cases.size(), 5u);
  EXPECT_EQ(SnapshotDirectory(dir.Dir.Path), dir.Before);
}
