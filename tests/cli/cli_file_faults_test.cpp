// karkas-cli under file faults: protected reports, folders in the way, interrupted batches.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>

#include "files/temporary_file.h"
#include "files/utf8_path.h"
#include "tests/cli/cli_process.h"
#include "tests/support/example_frame.h"

static const std::string PetrovFile = "Статический расчет рамы Петров ПП гр 3ПГ311.txt";

static Boxes Petrov(const std::string& name = "Петров ПП") {
  Boxes boxes = {{"name", name}, {"group", "3ПГ311"}};
  for (std::size_t k = 0; k < NumberBoxes.size(); ++k) {
    char text[32];
    snprintf(text, sizeof text, "%g", ExampleValues[k]);
    boxes.emplace_back(std::string(NumberBoxes[k].Symbol), text);
  }
  return boxes;
}

struct KeptCase {
  const char* Title;
  bool Folder;  // a folder of the report's name, else a report without write permission
  std::string Message;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.Title; }

class CliKeepsWhatStandsInTheWay : public testing::TestWithParam<KeptCase> {};

// Root may write anywhere: the permission bits are what the program looks at.
TEST_P(CliKeepsWhatStandsInTheWay, AndSaysWhy) {
  ScratchDirectory work;
  const std::filesystem::path target = work.Path / PetrovFile;
  const std::string old = "the report of an earlier run\r\n";
  if (GetParam().Folder) {
    std::filesystem::create_directory(target);
  } else {
    WriteBytes(target, old);
    ASSERT_EQ(chmod(target.c_str(), 0444), 0);
  }
  const CliResult r = RunCli(OptionsFor(Petrov()), work.Path);
  EXPECT_EQ(r.Status, 3);
  EXPECT_EQ(r.Out, GetParam().Message + "\n");
  EXPECT_EQ(ListNames(work.Path), std::set<std::string>{PetrovFile});
  struct stat st {};
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  if (GetParam().Folder) {
    EXPECT_TRUE(S_ISDIR(st.st_mode));
  } else {
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliKeepsWhatStandsInTheWay,
    testing::Values(
        KeptCase{"ProtectedReport", false, "Файл отчета не записан: файл защищен от записи."},
        KeptCase{"FolderOfTheReportsName", true,
                 "Файл отчета не записан: на месте файла стоит папка с тем же именем."}),
    [](const auto& tested) { return std::string(tested.param.Title); });

TEST(CliKeepsWhatStandsInTheWay, ReplacesAWritableReport) {
  ScratchDirectory work;
  WriteBytes(work.Path / PetrovFile, "the report of an earlier run\r\n");
  ASSERT_EQ(chmod((work.Path / PetrovFile).c_str(), 0640), 0);
  const CliResult r = RunCli(OptionsFor(Petrov()), work.Path);
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(ReadBytes(work.Path / PetrovFile), ReportOfRun(Petrov()));
}

// The group: many students, each written one after another, every second one clashing with
// the one before it, so both the reports and the clashes are under way when the batch is
// interrupted.
static std::string LargeGroup(int students) {
  std::string csv = "name,group";
  for (const NumberBox& b : NumberBoxes) csv += "," + std::string(b.Symbol);
  csv += "\n";
  for (int k = 0; k < students; ++k) {
    csv += "Студент " + std::to_string(k / 2) + ",3ПГ311";
    for (double v : ExampleValues) {
      char text[32];
      snprintf(text, sizeof text, ",%g", v);
      csv += text;
    }
    csv += "\n";
  }
  return csv;
}

struct Interruption {
  int Signal;
  int AfterMs;
};

static const std::string OlderReport = "the report of an earlier run\r\n";

// Starts a batch of 8000 rows, interrupts it by `cut`, and checks what is left: complete
// reports only (or older ones as they were), nothing in TMPDIR, and no temporary file in the
// report folder but what a kill -9 left, which the next run there sweeps away once it is a
// minute old.
static void InterruptBatch(const Interruption& cut, bool olderReports) {
  SCOPED_TRACE(std::string(strsignal(cut.Signal)) + " after " + std::to_string(cut.AfterMs) +
               " ms" + (olderReports ? ", over older reports" : ""));
  static const std::string csv = LargeGroup(8000);
  static const std::string report = ReportOfRun(Petrov("Студент 0"));
  ScratchDirectory work, temporary;
  const std::filesystem::path reports = work.Path / "reports";
  std::filesystem::create_directory(reports);
  if (olderReports)
    for (int k = 0; k < 4000; ++k)
      WriteBytes(reports / PathFromUtf8("Статический расчет рамы Студент " + std::to_string(k) +
                                        " гр 3ПГ311.txt"),
                 OlderReport);
  WriteBytes(work.Path / "group.csv", csv);
  const pid_t pid = StartCli({"--batch", "group.csv", "--dir", "reports"}, work.Path,
                             {"TMPDIR=" + temporary.Path.string()});
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(cut.AfterMs));
  kill(pid, cut.Signal);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the batch ended before it was interrupted";
  EXPECT_TRUE(ListNames(temporary.Path).empty());
  std::vector<std::filesystem::path> strays;
  for (const std::string& name : ListNames(reports)) {
    if (name.starts_with(".karkas-")) {
      strays.push_back(reports / name);
      continue;
    }
    ASSERT_TRUE(name.starts_with("Статический расчет рамы Студент ")) << name;
    const std::string bytes = ReadBytes(reports / name);
    if (olderReports && bytes == OlderReport) continue;
    // The reports differ only in the student's number, so each has the length of its name.
    const std::string number = name.substr(name.find("Студент ") + 15);
    EXPECT_EQ(bytes.size(), report.size() + number.find(' ') - 1) << name;
    EXPECT_TRUE(bytes.ends_with("\r\n\r\n\r\n")) << name;
  }
  if (cut.Signal != SIGKILL) {
    EXPECT_TRUE(strays.empty()) << strays.front();
    return;
  }
  const timespec minuteAgo[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
  for (const std::filesystem::path& stray : strays)
    ASSERT_EQ(utimensat(AT_FDCWD, stray.c_str(), minuteAgo, 0), 0);
  std::vector<std::string> next = OptionsFor(Petrov());
  next.insert(next.end(), {"--dir", "reports"});
  EXPECT_EQ(RunCli(next, work.Path).Status, 0);
  for (const std::string& name : ListNames(reports))
    EXPECT_FALSE(name.starts_with(".karkas-")) << name;
}

// The kill trial: a batch interrupted at several moments by Ctrl-C, SIGTERM and kill -9.
TEST(CliInterruptedBatch, LeavesOnlyCompleteReports) {
  for (const Interruption& cut :
       {Interruption{SIGINT, 5}, Interruption{SIGTERM, 30}, Interruption{SIGKILL, 60},
        Interruption{SIGINT, 150}, Interruption{SIGTERM, 250}, Interruption{SIGKILL, 400}})
    InterruptBatch(cut, false);
}

// The same over older reports, each replaced through a hidden name, by every kind of signal
// that ends the program.
TEST(CliInterruptedBatch, OverOlderReportsLeavesNoTemporaryBehind) {
  for (const Interruption& cut :
       {Interruption{SIGINT, 20}, Interruption{SIGTERM, 60}, Interruption{SIGHUP, 100},
        Interruption{SIGQUIT, 140}, Interruption{SIGUSR1, 180}, Interruption{SIGALRM, 220},
        Interruption{SIGKILL, 40}, Interruption{SIGKILL, 120}, Interruption{SIGKILL, 260}})
    InterruptBatch(cut, true);
}

// Runs karkas-cli like RunCli, but kills it if it has not ended within `seconds`: a program
// that blocks fails the test instead of hanging it.
static CliResult RunCliWithin(const std::vector<std::string>& args,
                              const std::filesystem::path& workDir, int seconds) {
  ScratchDirectory capture;
  const pid_t pid = StartCli(args, workDir, {}, capture.Path / "stdout", capture.Path / "stderr");
  CliResult result;
  int status = 0;
  for (int waited = 0; waited < seconds * 100; ++waited) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (result.Status == -1 && kill(pid, SIGKILL) == 0) waitpid(pid, &status, 0);
  result.Out = ReadBytes(capture.Path / "stdout");
  result.Err = ReadBytes(capture.Path / "stderr");
  return result;
}

// Only regular files are read: a FIFO nobody writes to, a device or a file that fails its
// reads is refused with a sentence, at once.
TEST(CliReadsOnlyFiles, FifosDevicesAndFailingReadsAreRefused) {
  ScratchDirectory work;
  ASSERT_EQ(mkfifo((work.Path / "pipe").c_str(), 0600), 0);
  const CliResult check =
      RunCliWithin({"--check", "pipe", "/dev/null", "/proc/self/mem"}, work.Path, 10);
  EXPECT_EQ(check.Status, 3);
  EXPECT_EQ(SplitLines(check.Out),
            (std::vector<std::string>{
                "pipe: не прочитан: это канал (FIFO), а не файл",
                "/dev/null: не прочитан: это устройство, а не файл",
                "/proc/self/mem: не прочитан: ошибка чтения: сбой ввода-вывода на диске или "
                "устройстве (код 5)"}));
  const CliResult batch = RunCliWithin({"--batch", "pipe"}, work.Path, 10);
  EXPECT_EQ(batch.Status, 2);
  EXPECT_EQ(batch.Err, "karkas-cli: pipe: это канал (FIFO), а не файл\n");
}

// Whatever becomes of standard output, the reports are written, and the end says what failed.
TEST(CliQuietEndings, AFullOutputOrAReaderThatHasGoneIsReportedAndTheReportsStillWritten) {
  ScratchDirectory work;
  std::filesystem::create_directory(work.Path / "reports");
  const int students = 400;  // 200 reports, the rest clashes: far more output than a pipe holds
  WriteBytes(work.Path / "group.csv", LargeGroup(students));
  const std::vector<std::string> batch = {"--batch", "group.csv", "--dir", "reports"};

  ScratchDirectory capture;
  const std::string err = capture.Path / "stderr";
  int status = 0;
  const pid_t full = StartCli(batch, work.Path, {}, "/dev/full", err);
  ASSERT_EQ(waitpid(full, &status, 0), full);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(ReadBytes(err),
            "karkas-cli: стандартный вывод не записан: на диске нет места (код 28)\n");
  EXPECT_EQ(ListNames(work.Path / "reports").size(), std::size_t(students / 2));

  // `karkas-cli --batch ... | head -1`: the reader takes a line and goes.
  std::filesystem::remove_all(work.Path / "reports");
  std::filesystem::create_directory(work.Path / "reports");
  const std::string pipe = capture.Path / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const pid_t piped = StartCli(batch, work.Path, {}, pipe, err);
  const int reader = open(pipe.c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);
  char first[64];
  EXPECT_GT(read(reader, first, sizeof first), 0);
  close(reader);
  ASSERT_EQ(waitpid(piped, &status, 0), piped);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(ReadBytes(err),
            "karkas-cli: стандартный вывод не записан: программа, читавшая "
            "вывод, закрыла его (код 32)\n");
  EXPECT_EQ(ListNames(work.Path / "reports").size(), std::size_t(students / 2));
}

// Under a file-size limit (`ulimit -f`) a report too large for it is a row that was not
// written, like one on a full disk; the batch goes on and ends with its count.
TEST(CliQuietEndings, AFileSizeLimitFailsTheReportsNotTheProgram) {
  ScratchDirectory work, capture;
  WriteBytes(work.Path / "group.csv", LargeGroup(2));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 2000;  // below a report's size, above the listing's
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const pid_t pid = StartCli({"--batch", "group.csv"}, work.Path, {}, capture.Path / "stdout",
                             capture.Path / "stderr");
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(SplitLines(ReadBytes(capture.Path / "stdout")),
            (std::vector<std::string>{
                "2: Файл отчета не записан: файл больше, чем допускает система (код 27).",
                "3: Файл отчета не записан: файл больше, чем допускает система (код 27).",
                "Итого: записано 0, остановлено на исходных данных 0, не записано 2, совпадений "
                "имен 0."}));
  EXPECT_EQ(ListNames(work.Path), std::set<std::string>{"group.csv"});
}

// A symbolic link that leads round in a circle, and a file where a folder is asked for: named
// in words, the folder as the option calls it.
TEST(CliFolderFaults, SymlinkLoopsAndAFileInPlaceOfAFolderAreNamed) {
  ScratchDirectory work;
  std::filesystem::create_symlink("loop", work.Path / "loop");
  WriteBytes(work.Path / "notes.txt", "x");
  const std::string loop = "путь ведет по кругу символических ссылок (код 40).";
  std::vector<std::string> options = OptionsFor(Petrov());
  options.insert(options.end(), {"--dir", "loop"});
  const CliResult report = RunCli(options, work.Path);
  EXPECT_EQ(report.Status, 3);
  EXPECT_EQ(report.Out, "Файл отчета не записан: " + loop + "\n");

  for (const auto& [folder, message] :
       {std::pair<std::string, std::string>{"loop", "Файл эпюр не записан: " + loop},
        {"notes.txt", "Файл эпюр не записан: папка эпюр указана путем к файлу, а не к папке."}}) {
    std::vector<std::string> diagrams = OptionsFor(Petrov());
    diagrams.insert(diagrams.end(), {"--diagrams", folder});
    const CliResult r = RunCli(diagrams, work.Path);
    EXPECT_EQ(r.Status, 3);
    EXPECT_EQ(SplitLines(r.Out).back(), message);
  }

  std::vector<std::string> intoAFile = OptionsFor(Petrov());
  intoAFile.insert(intoAFile.end(), {"--dir", "notes.txt"});
  const CliResult one = RunCli(intoAFile, work.Path);
  EXPECT_EQ(one.Status, 3);
  EXPECT_EQ(one.Out,
            "Файл отчета не записан: рабочая папка указана путем к файлу, а не к папке.\n");

  WriteBytes(work.Path / "group.csv", LargeGroup(1));
  const CliResult summary =
      RunCli({"--batch", "group.csv", "--summary", "loop/summary.csv"}, work.Path);
  EXPECT_EQ(summary.Status, 3);
  EXPECT_EQ(summary.Err, "karkas-cli: Файл сводки loop/summary.csv не записан: " + loop + "\n");

  // The batch checks its folder once, before any row, and says what is wrong with it.
  for (const auto& [folder, problem] :
       {std::pair<std::string, std::string>{"missing", " не найдена"},
        {"notes.txt", " указана путем к файлу, а не к папке"},
        {"loop", " не открывается: путь ведет по кругу символических ссылок (код 40)"}}) {
    const CliResult r = RunCli({"--batch", "group.csv", "--dir", folder}, work.Path);
    EXPECT_EQ(r.Status, 3);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "karkas-cli: папка для отчетов " + folder + problem +
                         "; ни одна строка не рассчитана\n");
  }
}

// An append-only older report (chattr +a) refuses the rename over it: it is the file that is
// protected, not the folder.
TEST(CliKeepsWhatStandsInTheWay, AnAppendOnlyReport) {
  ScratchDirectory work;
  const std::filesystem::path target = work.Path / PetrovFile;
  WriteBytes(target, "the report of an earlier run\r\n");
  const int fd = open(target.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  int flags = 0;
  const bool set = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                   (flags |= FS_APPEND_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
  if (!set) {
    close(fd);
    GTEST_SKIP() << "this file system or user cannot make a file append-only";
  }
  const CliResult r = RunCli(OptionsFor(Petrov()), work.Path);
  flags &= ~FS_APPEND_FL;
  EXPECT_EQ(ioctl(fd, FS_IOC_SETFLAGS, &flags), 0);
  close(fd);
  EXPECT_EQ(r.Status, 3);
  EXPECT_EQ(r.Out, "Файл отчета не записан: файл защищен от записи.\n");
  EXPECT_EQ(ReadBytes(target), "the report of an earlier run\r\n");
  EXPECT_EQ(ListNames(work.Path), std::set<std::string>{PetrovFile});
}

// A folder on a network share is written from several machines, and a process id means
// nothing on another one. This process writes a named temporary, as on a share that has no
// unnamed files; the other machine is a PID namespace of its own, where this process does not
// exist. Its run sweeps only the temporary that nobody holds, and this process's own, as old
// as it is, lives on to take its name.
TEST(CliSharedFolder, ARunElsewhereSweepsNoTemporaryThatIsBeingWritten) {
  ScratchDirectory work;
  std::filesystem::path live;
  const int fd = OpenNamedTemporary(work.Path, live);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "mine\r\n", 6), 6);
  const std::filesystem::path dead = work.Path / ".karkas-999999-0.tmp";
  WriteBytes(dead, "left by a run killed long ago");
  for (const std::filesystem::path& p : {live, dead}) {
    const timespec hourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), hourAgo, 0), 0);
  }

  std::vector<std::string> args = {"unshare", "--pid", "--fork", "--mount-proc", KARKAS_CLI_PATH};
  for (const std::string& o : OptionsFor(Petrov())) args.push_back(o);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet < 0 || dup2(quiet, 1) < 0 || dup2(quiet, 2) < 0 || chdir(work.Path.c_str()) != 0)
      _exit(127);
    execvp("unshare", argv.data());
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    close(fd);
    GTEST_SKIP() << "no PID and mount namespaces for this user here";
  }
  EXPECT_EQ(ReadBytes(work.Path / PetrovFile), ReportOfRun(Petrov()));
  EXPECT_FALSE(std::filesystem::exists(dead));
  ASSERT_TRUE(std::filesystem::exists(live)) << "a temporary being written was swept";
  close(fd);
  EXPECT_EQ(LinkTemporaryFile(-1, live, work.Path / "mine.txt", false), 0);
  EXPECT_EQ(ListNames(work.Path), (std::set<std::string>{PetrovFile, "mine.txt"}));
}

// A group file whose reading fails (the kernel answers a read of this process's memory at its
// first page with EIO) is named as unreadable, not taken for an empty file; that is no fault
// of the command line, and the exit is 3, as for any file the run could not read or write.
TEST(CliBatchReadFault, IsSaidAsSuch) {
  ScratchDirectory work;
  const CliResult r = RunCli({"--batch", "/proc/self/mem"}, work.Path);
  EXPECT_EQ(r.Status, 3);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err,
            "karkas-cli: /proc/self/mem: ошибка чтения: сбой ввода-вывода на диске или устройстве "
            "(код 5)\n");
}

static bool IsFifo(const std::filesystem::path& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// A FIFO at the report's name: a program reading it gets the report through it, and without a
// reader the run says so at once instead of waiting. Either way the FIFO stays a FIFO.
TEST(CliReplacesNoDevice, AFifoIsWrittenIntoWhereSomeoneReadsIt) {
  ScratchDirectory work;
  const std::filesystem::path fifo = work.Path / PetrovFile;
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const CliResult unread = RunCliWithin(OptionsFor(Petrov()), work.Path, 10);
  EXPECT_EQ(unread.Status, 3);
  EXPECT_EQ(unread.Out,
            "Файл отчета не записан: на месте файла стоит канал (FIFO), и его никто не читает.\n");
  EXPECT_TRUE(IsFifo(fifo));

  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const CliResult read = RunCliWithin(OptionsFor(Petrov()), work.Path, 10);
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
  close(reader);
  EXPECT_EQ(read.Status, 0) << read.Out;
  EXPECT_EQ(read.Out, "Расчет успешно выполнен. Сформирован файл " + PetrovFile + "\n");
  EXPECT_EQ(bytes, ReportOfRun(Petrov()));
  EXPECT_TRUE(IsFifo(fifo));
  EXPECT_EQ(ListNames(work.Path), std::set<std::string>{PetrovFile});
}

// Character devices of the test's own making (mknod needs the right to make devices): one like
// the null device takes the report; any other device, and a socket, is refused without being
// opened, and is left as it is.
TEST(CliReplacesNoDevice, OnlyTheNullDeviceAndTerminalsAreWrittenInto) {
  ScratchDirectory work;
  const std::filesystem::path target = work.Path / PetrovFile;
  if (mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "this user cannot make a device: " << strerror(errno);
  const std::string refused =
      "Файл отчета не записан: на месте файла стоит устройство или сокет, а не файл; программа "
      "не пишет в него и не заменяет его.\n";
  const CliResult null = RunCliWithin(OptionsFor(Petrov()), work.Path, 10);
  EXPECT_EQ(null.Status, 0) << null.Out;
  EXPECT_EQ(null.Out, "Расчет успешно выполнен. Сформирован файл " + PetrovFile + "\n");
  struct stat st {};
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3));

  // A device like /dev/zero's: not the program's to write a report into.
  std::filesystem::remove(target);
  ASSERT_EQ(mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
  const CliResult zero = RunCliWithin(OptionsFor(Petrov()), work.Path, 10);
  EXPECT_EQ(zero.Status, 3);
  EXPECT_EQ(zero.Out, refused);
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 5));

  std::filesystem::remove(target);
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string relative = "./" + PetrovFile;
  ASSERT_LT(relative.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, relative.c_str(), relative.size() + 1);
  const std::filesystem::path back = std::filesystem::current_path();
  std::filesystem::current_path(work.Path);
  const int bound = bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address);
  std::filesystem::current_path(back);
  ASSERT_EQ(bound, 0) << strerror(errno);
  const CliResult socketAtName = RunCliWithin(OptionsFor(Petrov()), work.Path, 10);
  close(listening);
  EXPECT_EQ(socketAtName.Status, 3);
  EXPECT_EQ(socketAtName.Out, refused);
  ASSERT_EQ(lstat(target.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(ListNames(work.Path), std::set<std::string>{PetrovFile});
}

// `--summary /dev/stdout` means the summary on standard output: it follows the listing there,
// and nothing is made or replaced in /dev.
TEST(CliReplacesNoDevice, ASummaryIntoStandardOutputFollowsTheListing) {
  ScratchDirectory work;
  WriteBytes(work.Path / "group.csv", LargeGroup(1));
  struct stat before {};
  ASSERT_EQ(lstat("/dev/stdout", &before), 0);
  const CliResult r = RunCli({"--batch", "group.csv", "--summary", "/dev/stdout"}, work.Path);
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  const std::string listing =
      "2: Статический расчет рамы Студент 0 гр 3ПГ311.txt\n"
      "Итого: записано 1, остановлено на исходных данных 0, не записано "
      "0, совпадений имен 0.\n";
  ASSERT_TRUE(r.Out.starts_with(listing)) << r.Out;
  EXPECT_TRUE(r.Out.substr(listing.size()).starts_with("\xEF\xBB\xBF\"Строка файла\";"))
      << r.Out.substr(listing.size(), 80);
  EXPECT_EQ(SplitLines(r.Out).size(), 4u);  // two lines of listing, the sheet's header and row
  struct stat after {};
  ASSERT_EQ(lstat("/dev/stdout", &after), 0);
  EXPECT_TRUE(S_ISLNK(after.st_mode));
  EXPECT_EQ(after.st_ino, before.st_ino);
}

// A summary named like a report the same batch wrote does not replace it: the report stays,
// and the run says why the summary is not written.
TEST(CliReplacesNoDevice, NorASummaryAReportOfTheSameRun) {
  ScratchDirectory work;
  WriteBytes(work.Path / "group.csv", LargeGroup(1));
  const std::string report = "Статический расчет рамы Студент 0 гр 3ПГ311.txt";
  const CliResult r = RunCli({"--batch", "group.csv", "--summary", report}, work.Path);
  EXPECT_EQ(r.Status, 3);
  EXPECT_EQ(r.Err, "karkas-cli: Файл сводки " + report +
                       " не записан: под этим именем записан отчет строки 2 этого же запуска, и "
                       "сводка не заменяет его.\n");
  EXPECT_EQ(ReadBytes(work.Path / PathFromUtf8(report)), ReportOfRun(Petrov("Студент 0")));
  EXPECT_EQ(ListNames(work.Path), (std::set<std::string>{"group.csv", report}));
  // Into a folder of its own, a summary of that name is no report of this run: it is written.
  std::filesystem::create_directory(work.Path / "sheets");
  const CliResult elsewhere =
      RunCli({"--batch", "group.csv", "--summary", "sheets/" + report}, work.Path);
  EXPECT_EQ(elsewhere.Status, 0) << elsewhere.Err;
  EXPECT_TRUE(ReadBytes(work.Path / "sheets" / PathFromUtf8(report)).starts_with("\xEF\xBB\xBF"));
}

// The JSON is what a script reads of a batch: once standard output fails, no row more is
// computed (and no report written that the script would never hear of).
TEST(CliQuietEndings, AJsonBatchStopsWhereItsOutputFails) {
  ScratchDirectory work;
  std::filesystem::create_directory(work.Path / "reports");
  WriteBytes(work.Path / "group.csv", LargeGroup(400));
  ScratchDirectory capture;
  const std::string err = capture.Path / "stderr";
  const pid_t full = StartCli({"--batch", "group.csv", "--dir", "reports", "--json"}, work.Path, {},
                              "/dev/full", err);
  int status = 0;
  ASSERT_EQ(waitpid(full, &status, 0), full);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  // A row's object is larger than what is held back for the output: the first one fails.
  EXPECT_EQ(ReadBytes(err),
            "karkas-cli: group.csv: стандартный вывод не записан; строки после строки 2 не "
            "рассчитаны\n"
            "karkas-cli: стандартный вывод не записан: на диске нет места (код 28)\n");
  EXPECT_EQ(ListNames(work.Path / "reports").size(), 1u);
}
