// The file work under system calls that fail: each failure named in words, an older file kept
// and nothing left beside it; interrupted calls repeated; a late failure on a written file a
// warning.

#include <gtest/gtest.h>

#include <cerrno>

#include "files/saved_file.h"
#include "tests/files/call_faults.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"

static const std::string OldFile = "old\r\n", NewFile = "new\r\n";

struct FaultCase {
  const char* Call;
  int Error;
  std::string Message;  // "" for a file that is written
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.Call << " " << strerrorname_np(c.Error); }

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
        FaultCase{"rename", EPERM, "файл защищен от записи."}));

// A signal that interrupts a call is no failure: the call is made again, twice here. Only
// close is not, and need not be: Linux has closed the descriptor when it says EINTR.
TEST(FileCallInterrupted, IsRepeated) {
  for (const std::string call : {"open", "write", "fsync", "linkat", "rename", "close"}) {
    SCOPED_TRACE(call);
    const Outcome o = SaveUnder({{call.c_str(), EINTR, ""}}, call == "close" ? 1 : 2);
    EXPECT_TRUE(o.Saved.Written) << o.Saved.Message;
    EXPECT_EQ(o.Saved.Message, "Сформирован файл report.txt");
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
