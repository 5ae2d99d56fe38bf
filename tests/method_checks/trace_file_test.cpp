/*
 * Runs SaveTrace against real scratch directories and judges it by what is on disk afterwards as
 * well as by the returned SavedFile. Most tests first plant an older trace under the name the new
 * one would take, so a replacement and an untouched file can be told apart. Files() turns a
 * directory into a map of names to bytes, and comparing whole maps exposes a changed, missing or
 * extra entry at once. The cases cover a successful save, refused names, a missing directory and a
 * write that breaks off midway.
 */
#include "method_checks/trace_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>

#include "method_checks/trace_content.h"
#include "tests/method_checks/checks_fixture.h"
#include "tests/support/file_bytes.h"
#ifndef _WIN32
#include "tests/support/file_size_limit.h"
#endif
#include "tests/support/scratch_directory.h"
#include "files/utf8_path.h"
#include "tests/support/webassembly_skip.h"

static const std::string PetrovTrace = "Ход расчета Петров ПП гр 3ПГ311.txt";
static const std::string OldTrace = "the trace of an earlier press\r\n";

// Every entry of `dir` by name: a file's bytes, or "<dir>".
static std::map<std::string, std::string> Files(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  // Lists the top level only: a file written inside a subdirectory doesn't show in the map.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    files[Utf8FromPath(entry.path().filename())] =
        entry.is_directory() ? "<dir>" : ReadBytes(entry.path());
  return files;
}

TEST(TraceFile, NameFollowsTheReportsPattern) {
  EXPECT_EQ(TraceFileName("Петров ПП", "3ПГ311"), PetrovTrace);
  // Empty fields keep the pattern's own spaces, hence two before "гр" and one before ".txt".
  EXPECT_EQ(TraceFileName("", ""), "Ход расчета  гр .txt");
}

TEST(TraceFile, ReplacesAnOlderTraceWithTheWholeTrace) {
  ScratchDirectory dir;
  WriteBytes(dir.Path / PathFromUtf8(PetrovTrace), OldTrace);
  const FrameInput in = ExampleFrame();
  const FrameSolution run = ComputedRun(in).Solution;
  const SavedFile saved = SaveTrace(in, run, "", dir.Path);
  EXPECT_TRUE(saved.Written);
  EXPECT_EQ(saved.FileName, PetrovTrace);
  EXPECT_EQ(saved.Message, "Сформирован файл " + PetrovTrace);
  const std::map<std::string, std::string> expected = {{PetrovTrace, RenderTrace(in, run, "")}};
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
      "файла (< > : \" / \\ | ? *, управляющий или невидимый символ).";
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
    WriteBytes(dir.Path / PathFromUtf8(PetrovTrace), OldTrace);
    // With "Петров/ПП" the unchecked path would lead into this directory. Because it exists, a
    // save that skipped the name check could succeed here instead of failing for want of a
    // directory.
    std::filesystem::create_directory(dir.Path / PathFromUtf8("Ход расчета Петров"));
    const auto before = Files(dir.Path);
    FrameInput in = ExampleFrame();
    in.StudentName = c.Name;
    in.GroupName = c.Group;
    // An empty Directory leaves the path at the scratch directory itself; "absent" is never
    // created, and the map comparison below also shows that the save doesn't create it.
    const SavedFile saved =
        SaveTrace(in, ComputedRun(in).Solution, "", dir.Path / PathFromUtf8(c.Directory));
    EXPECT_FALSE(saved.Written);
    EXPECT_EQ(saved.Message, c.Message);
    EXPECT_EQ(Files(dir.Path), before);
    // Needed besides the map, which shows this directory as "<dir>" whatever it holds.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path / PathFromUtf8("Ход расчета Петров")));
  }
}

// A file size limit is a POSIX resource limit.
#ifndef _WIN32
TEST(TraceFile, WriteFailingHalfwayKeepsTheOlderTrace) {
  SKIP_IN_WEBASSEMBLY("Node gives a program no file size limit");
  ScratchDirectory dir;
  WriteBytes(dir.Path / PathFromUtf8(PetrovTrace), OldTrace);
  const FrameInput in = ExampleFrame();
  const FrameSolution run = ComputedRun(in).Solution;
  // A file size limit far below the trace's size makes the write fail after part of it.
  SavedFile trace;
  {
    const FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.Applied());
    trace = SaveTrace(in, run, "", dir.Path);
  }
  EXPECT_FALSE(trace.Written);
  EXPECT_EQ(trace.Message,
            "Файл хода расчета не записан: файл больше, чем допускает система (код " +
                std::to_string(EFBIG) + ").");
  // A single entry with the old bytes rules out both a truncated trace and a leftover partial
  // file.
  const std::map<std::string, std::string> expected = {{PetrovTrace, OldTrace}};
  EXPECT_EQ(Files(dir.Path), expected);
}
#endif
