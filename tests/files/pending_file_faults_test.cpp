// The file work under system calls that fail: each failure named in words, an older file kept
// and nothing left beside it; interrupted calls repeated; a late failure on a written file a
// warning.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include "files/saved_file.h"
#include "files/temporary_file.h"
#include "tests/files/call_faults.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"

static const std::string OldFile = "old\r\n", NewFile = "new\r\n";

struct FaultCase {
  const char* Call;
  int Error;
  std::string Message;  // "" for a file that is written
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.Call << " " << strerrorname_np(c.Error);
}

struct Outcome {
  SavedFile Saved;
  std::vector<std::string> Names;
  std::string Bytes;
};

// Saves NewFile over OldFile with the faults armed, each of which must have been hit.
static Outcome SaveUnder(const std::vector<FaultCase>& faults, int times = 1) {
  ScratchDirectory dir;
  WriteBytes(dir.Path / "report.txt", OldFile);
  for (const FaultCase& f : faults) InjectFault(f.Call, f.Error, times);
  Outcome o;
  o.Saved = SaveWholeFile(dir.Path, "report.txt", NewFile, "Файл отчета");
  EXPECT_EQ(FaultsLeft(), 0) << "an armed fault was not reached";
  ClearFaults();
  for (const auto& e : std::filesystem::directory_iterator(dir.Path))
    o.Names.push_back(e.path().filename().string());
  o.Bytes = ReadBytes(dir.Path / "report.txt");
  return o;
}

class FileCallFails : public testing::TestWithParam<FaultCase> {};

TEST_P(FileCallFails, WithASentenceAndTheOlderFileKept) {
  const Outcome o = SaveUnder({GetParam()});
  EXPECT_FALSE(o.Saved.Written);
  EXPECT_EQ(o.Saved.Message, "Файл отчета не записан: " + GetParam().Message);
  EXPECT_EQ(o.Names, std::vector<std::string>{"report.txt"});
  EXPECT_EQ(o.Bytes, OldFile);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileCallFails,
    testing::Values(
        FaultCase{"open", EIO, "сбой ввода-вывода на диске или устройстве (код 5)."},
        FaultCase{"open", EMFILE, "открыто слишком много файлов (код 24)."},
        FaultCase{"open", ENOMEM, "не хватает памяти (код 12)."},
        FaultCase{"open", ELOOP, "путь ведет по кругу символических ссылок (код 40)."},
        FaultCase{"write", EFBIG, "файл больше, чем допускает система (код 27)."},
        FaultCase{"write", ENOSPC, "на диске нет места."},
        FaultCase{"fsync", EIO, "сбой ввода-вывода на диске или устройстве (код 5)."},
        FaultCase{"linkat", EXDEV, "файл оказался бы на другом диске (код 18)."},
        FaultCase{"rename", EBUSY, "файл или папка заняты системой (код 16)."},
        // An append-only or immutable older file refuses only the rename over it.
        FaultCase{"rename", EPERM, "файл защищен от записи."},
        // A disk mounted read-only refuses the older file's replacement too: it is the disk,
        // not the file, that is protected.
        FaultCase{"access", EROFS, "рабочая папка на диске, доступном только для чтения."},
        FaultCase{"open", EROFS, "рабочая папка на диске, доступном только для чтения."}));

// A signal that interrupts a call is no failure: the call is made again, twice here. Only
// close is not, and need not be: Linux has closed the descriptor when it says EINTR.
TEST(FileCallInterrupted, IsRepeated) {
  for (const std::string call : {"open", "write", "fsync", "linkat", "rename", "close"}) {
    SCOPED_TRACE(call);
    const Outcome o = SaveUnder({{call.c_str(), EINTR, ""}}, call == "close" ? 1 : 2);
    EXPECT_TRUE(o.Saved.Written) << o.Saved.Message;
    EXPECT_EQ(o.Saved.Message, "Сформирован файл report.txt");
    EXPECT_FALSE(o.Saved.Warned);
    EXPECT_EQ(o.Names, std::vector<std::string>{"report.txt"});
    EXPECT_EQ(o.Bytes, NewFile);
  }
}

// An unnamed temporary is closed after it has taken the file's name: the file is written,
// and what close said follows as a warning.
TEST(FileCloseFails, AfterTheLinkIsAWarningOnAWrittenFile) {
  for (const int error : {EIO, ENOSPC, EDQUOT, EBADF, ENOLINK, EFBIG}) {
    SCOPED_TRACE(strerrorname_np(error));
    const Outcome o = SaveUnder({{"close", error, ""}});
    EXPECT_TRUE(o.Saved.Written);
    EXPECT_TRUE(o.Saved.Warned);
    EXPECT_TRUE(o.Saved.Message.starts_with(
        "Сформирован файл report.txt. Предупреждение: после записи файла система сообщила об "
        "ошибке: "))
        << o.Saved.Message;
    EXPECT_TRUE(o.Saved.Message.ends_with("(код " + std::to_string(error) + "); проверьте файл."))
        << o.Saved.Message;
    EXPECT_EQ(o.Names, std::vector<std::string>{"report.txt"});
    EXPECT_EQ(o.Bytes, NewFile);
  }
}

// A named temporary (where the file system has no unnamed files) is closed before its rename:
// a failing close leaves the older file as it was.
TEST(FileCloseFails, BeforeTheRenameOfANamedTemporaryKeepsTheOlderFile) {
  const Outcome o = SaveUnder({{"open", EOPNOTSUPP, ""}, {"close", EIO, ""}});
  EXPECT_FALSE(o.Saved.Written);
  EXPECT_EQ(o.Saved.Message,
            "Файл отчета не записан: сбой ввода-вывода на диске или устройстве (код 5).");
  EXPECT_EQ(o.Names, std::vector<std::string>{"report.txt"});
  EXPECT_EQ(o.Bytes, OldFile);
}

// Replacing an older file links the new one under a hidden name and renames it over the older
// one. A signal in that instant must not leave the hidden file: each one that ends the program
// removes it; SIGKILL, which nothing can catch, leaves it to the next run's sweep.
TEST(FileReplacementInterrupted, LeavesOnlyTheOlderFile) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    ScratchDirectory dir;
    WriteBytes(dir.Path / "report.txt", OldFile);
    const pid_t child = fork();
    if (child == 0) {
      InjectSignal("rename", signal);
      SaveWholeFile(dir.Path, "report.txt", NewFile, "Файл отчета");
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "the rename was not reached";
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path))
      names.push_back(e.path().filename().string());
    EXPECT_EQ(ReadBytes(dir.Path / "report.txt"), OldFile);
    if (signal != SIGKILL) {
      EXPECT_EQ(names, std::vector<std::string>{"report.txt"});
      continue;
    }
    ASSERT_EQ(names.size(), 2u);
    const std::filesystem::path stray = dir.Path / (names[0] == "report.txt" ? names[1] : names[0]);
    EXPECT_TRUE(stray.filename().string().starts_with(".karkas-")) << stray;
    EXPECT_EQ(ReadBytes(stray), NewFile);
    // The next run in the folder sweeps it once it is a minute old, and replaces the report.
    const timespec aged[2] = {{time(nullptr) - DeadTemporaryAge, 0},
                              {time(nullptr) - DeadTemporaryAge, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, stray.c_str(), aged, 0), 0);
    const pid_t next = fork();
    if (next == 0)
      _exit(SaveWholeFile(dir.Path, "report.txt", NewFile, "Файл отчета").Written ? 0 : 1);
    ASSERT_EQ(waitpid(next, &status, 0), next);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(std::filesystem::exists(stray));
    EXPECT_EQ(ReadBytes(dir.Path / "report.txt"), NewFile);
  }
}
