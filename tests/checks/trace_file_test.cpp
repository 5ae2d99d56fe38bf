/*
 * Checks that saving a calculation trace is all or nothing. Each saving test puts an older trace
 * into a scratch directory, calls SaveTrace and compares the listing taken by Files with what it
 * should be. A success must leave exactly the text that RenderTrace gives; a refusal or a failed
 * write must leave the older bytes. Because the whole listing is compared, a stray temporary file
 * fails a test just as a damaged trace does.
 */
#include "checks/trace_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>

#include "checks/trace_content.h"
#include "tests/checks/checks_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_directory.h"

static const std::string PetrovTrace = "Ход расчета Петров ПП гр 3ПГ311.txt";
static const std::string OldTrace = "the trace of an earlier press\r\n";

// Every entry of `dir` by name: a file's bytes, or "<dir>".
static std::map<std::string, std::string> Files(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  // The iterator does not descend, so what lies inside a subdirectory has to be checked
  // separately.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    files[entry.path().filename().string()] =
        entry.is_directory() ? "<dir>" : ReadBytes(entry.path());
  return files;
}

TEST(TraceFile, NameFollowsTheReportsPattern) {
  EXPECT_EQ(TraceFileName("Петров ПП", "3ПГ311"), PetrovTrace);
  // Empty texts drop out but the fixed parts stay, which leaves two spaces before "гр" and one
  // before ".txt".
  EXPECT_EQ(TraceFileName("", ""), "Ход расчета  гр .txt");
}

TEST(TraceFile, ReplacesAnOlderTraceWithTheWholeTrace) {
  ScratchDirectory dir;
  WriteBytes(dir.Path / PetrovTrace, OldTrace);
  const FrameInput in = ExampleFrame();
  const RunResults run = ComputedRun(in).Results;
  const SavedTrace saved = SaveTrace(in, run, dir.Path);
  EXPECT_TRUE(saved.Written);
  EXPECT_EQ(saved.FileName, PetrovTrace);
  EXPECT_EQ(saved.Message, "Сформирован файл " + PetrovTrace);
  const std::map<std::string, std::string> expected = {{PetrovTrace, RenderTrace(in, run)}};
  EXPECT_EQ(Files(dir.Path), expected);  // no temporary file left behind
}

struct RefusedCase {
  const char* Title;
  std::string Name, Group;
  std::string Directory;  // under the scratch directory
  std::string Message;
};

TEST(TraceFile, RefusedOrFailedLeavesTheDirectoryAsItWas) {
  const std::string forbidden =
      "Файл хода расчета не записан: фамилия или группа содержит знак, недопустимый в имени "
      "файла (например, / или \\).";
  const RefusedCase cases[] = {
      {"slash", "Петров/ПП", "3ПГ311", "", forbidden},
      {"parent directory", "Петров ПП", "../3ПГ311", "", forbidden},
      {"backslash", "Петров\\ПП", "3ПГ311", "", forbidden},
      {"line feed", "Петров\nПП", "3ПГ311", "", forbidden},
      {"missing directory", "Петров ПП", "3ПГ311", "absent",
       "Файл хода расчета не записан: рабочая папка не найдена."},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.Title);
    ScratchDirectory dir;
    WriteBytes(dir.Path / PetrovTrace, OldTrace);
    // This directory's name is the trace's name up to the slash in "Петров/ПП". Joined unchecked,
    // that name would lead to "ПП гр 3ПГ311.txt" inside an existing directory, so the write could
    // succeed in the wrong place.
    std::filesystem::create_directory(dir.Path / "Ход расчета Петров");
    const auto before = Files(dir.Path);
    FrameInput in = ExampleFrame();
    in.StudentName = c.Name;
    in.GroupName = c.Group;
    // An empty Directory joins to the scratch directory itself, while "absent" names one that was
    // not created.
    const SavedTrace saved = SaveTrace(in, ComputedRun(in).Results, dir.Path / c.Directory);
    EXPECT_FALSE(saved.Written);
    EXPECT_EQ(saved.Message, c.Message);
    EXPECT_EQ(Files(dir.Path), before);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path / "Ход расчета Петров"));
  }
}

TEST(TraceFile, WriteFailingHalfwayKeepsTheOlderTrace) {
  ScratchDirectory dir;
  WriteBytes(dir.Path / PetrovTrace, OldTrace);
  const FrameInput in = ExampleFrame();
  const RunResults run = ComputedRun(in).Results;
  // A file size limit far below the trace's size makes the write fail after part of it.
  SavedTrace trace;
  {
    const FileSizeLimit limit(1000);
    // Without the limit the save would succeed and the checks below would say nothing about a
    // broken write.
    ASSERT_TRUE(limit.Applied());
    trace = SaveTrace(in, run, dir.Path);
  }
  EXPECT_FALSE(trace.Written);
  // EFBIG is the error a write gives when it would pass the file size limit.
  EXPECT_EQ(trace.Message, "Файл хода расчета не записан: ошибка записи на диск (код " +
                               std::to_string(EFBIG) + ").");
  const std::map<std::string, std::string> expected = {{PetrovTrace, OldTrace}};
  EXPECT_EQ(Files(dir.Path), expected);
}
