// The file of design combinations: its whole text for the example frame, the run without a
// solution, and writing it to disk.

#include <gtest/gtest.h>

#include "combinations/combinations_file.h"
#include "tests/report/iconv_1251.h"
#include "tests/support/computed_run.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden_file.h"
#include "tests/support/scratch_directory.h"
#include "files/utf8_path.h"

namespace {

// Lays the file out in memory, once for each code, and compares all its bytes with the stored
// text, so a changed heading, space or digit fails here.
TEST(CombinationsFile, TheExampleFramesTableAsFrozenForEachCode) {
  const std::pair<CombinationRules, std::string> codes[] = {
      {{.Code = LoadCode::Snip1985}, "example/design_forces"},
      {{.Code = LoadCode::Sp2016, .RoofLoadFactor = 1.05}, "example/design_forces_sp20"}};
  for (const auto& [rules, name] : codes) {
    SCOPED_TRACE(name);
    const std::string bytes =
        LayOutCombinations(ExampleFrame(), SolveFrame(ExampleFrame()), rules, "").Bytes;
    // Stops on a nearly empty result, over which the width loop below would pass without checking
    // much.
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(MismatchWithGolden(name, bytes, GoldenForm::Windows1251Text), "");
    // Courier 8 holds about 100 characters on an A4 line; in Windows-1251 one byte is one.
    for (const std::string& line : SplitCrLfLines(bytes)) EXPECT_LE(line.size(), 100u) << line;
  }
}

// Line k of the file (from 1) in UTF-8.
std::string ExpectedLine(const std::string& utf8) {
  // A text with no Windows-1251 form becomes "?", so the comparison fails with a readable
  // difference instead of an exception.
  return Utf8To1251(utf8).value_or("?") + "\r\n";
}

TEST(CombinationsFile, ARunWithoutASolutionSaysWhyWithinOneHundredColumns) {
  // The run is solved first and two cases are then marked unsolved by hand, so the reason must
  // name exactly these two, in case order. Its first line stops at 96 columns because the next
  // word with its space would bring it to 107.
  RunOutcome outcome = ComputedRun(ExampleFrame());
  outcome.Solution.Cases[1].Solved = false;  // snow
  outcome.Solution.Cases[3].Solved = false;  // vertical crane loads
  const std::string expected =
      ExpectedLine("ТАБЛИЦА РАСЧЕТНЫХ УСИЛИЙ И ИХ СОЧЕТАНИЙ В СЕЧЕНИЯХ ЛЕВОЙ КОЛОННЫ") +
      ExpectedLine("Сочетания нагрузок по СП 20.13330.2016") + "\r\n" +
      ExpectedLine("Исходные данные для расчета подготовил студент Петров ПП группа 3ПГ311") +
      "\r\n" +
      ExpectedLine(
          "Таблица расчетных сочетаний не составлена: нет решения (снеговая нагрузка, "
          "вертикальная крановая") +
      ExpectedLine("нагрузка).");
  // Comparing the whole text also proves that no part of a table follows the reason.
  EXPECT_EQ(
      LayOutCombinations(outcome.Input, outcome.Solution, {.Code = LoadCode::Sp2016}, "").Bytes,
      expected);
}

TEST(CombinationsFile, AFrameWithoutAnySolutionGetsNoTable) {
  // Members so stiff and steps so narrow that no case has a usable pivot.
  FrameInput in = ExampleFrame();
  in.Il = in.Iu = in.Ig = 1e12;
  in.bu = 0.999;
  // Here the solver itself gives up, unlike the test above where the flags are cleared by hand, so
  // the reason has to list all five cases.
  const std::string bytes = LayOutCombinations(in, SolveFrame(in), {}, "").Bytes;
  // The reason takes two lines of at most 100 columns.
  EXPECT_NE(bytes.find(ExpectedLine("Таблица расчетных сочетаний не составлена: нет решения "
                                    "(собственный вес шатра, снеговая нагрузка,") +
                       ExpectedLine("ветровая нагрузка, вертикальная крановая нагрузка, "
                                    "горизонтальная крановая нагрузка).")),
            std::string::npos);
  // Seven lines are the title, the code, a blank, the author line, a blank and two lines of
  // reason; the eighth element is the empty piece after the last line end.
  EXPECT_EQ(SplitCrLfLines(bytes).size(), 7u + 1);
}

TEST(CombinationsFile, IsWrittenBesideTheReportAndReplacesAnOlderOne) {
  ScratchDirectory dir;
  const RunOutcome outcome = ComputedRun(ExampleFrame());
  const std::string name = "Расчетные сочетания Петров ПП гр 3ПГ311.txt";
  EXPECT_EQ(CombinationsFileName("Петров ПП", "3ПГ311"), name);
  // The older file has the very name the save will use, so appending to it or keeping it would
  // break the byte comparison below.
  WriteBytes(dir.Path / PathFromUtf8(name), "older");
  const CombinationRules rules = {.Code = LoadCode::Sp2016, .RoofLoadFactor = 1.2};
  const SavedFile saved =
      SaveCombinationsFile(outcome.Input, outcome.Solution, rules, "", dir.Path);
  ASSERT_TRUE(saved.Written);
  EXPECT_EQ(saved.Message, "Сформирован файл " + name);
  // A second layout with the same arguments gives the expected bytes, so writing must not
  // translate line ends or re-encode the text.
  EXPECT_EQ(ReadBytes(dir.Path / PathFromUtf8(name)),
            LayOutCombinations(outcome.Input, outcome.Solution, rules, "").Bytes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file is left";
}

TEST(CombinationsFile, FailuresLeaveNoFileAndSayWhy) {
  struct Failure {
    const char* Title;
    std::string Name;
    bool DirectoryExists;
    std::string Message;
  };
  const Failure failures[] = {
      {"slash in the name", "Пет/ров", true,
       "Файл сочетаний не записан: фамилия или группа содержит знак, недопустимый в имени файла "
       "(< > : \" / \\ | ? *, управляющий или невидимый символ)."},
      {"no such directory", "Петров ПП", false,
       "Файл сочетаний не записан: рабочая папка не найдена."},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.Title);
    ScratchDirectory dir;
    // For the second failure the target is a child of the scratch directory that is never created,
    // so the emptiness check at the end also shows that saving does not create it.
    const std::filesystem::path target = f.DirectoryExists ? dir.Path : dir.Path / "missing";
    FrameInput in = ExampleFrame();
    // The file name is built from this field, which is how the slash reaches the name check.
    in.StudentName = f.Name;
    const SavedFile saved = SaveCombinationsFile(in, SolveFrame(in), {}, "", target);
    EXPECT_FALSE(saved.Written);
    EXPECT_EQ(saved.Message, f.Message);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path));
  }
}

}  // namespace
