// The SVG files of a run: one per load case, named like the report, written whole or not at all.

#include "diagrams/diagram_files.h"

#include <gtest/gtest.h>

#include "diagrams/case_sheet.h"
#include "diagrams/sheet_svg.h"
#include "tests/diagrams/narrow_step_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "files/utf8_path.h"

TEST(WriteDiagramFiles, OneSheetPerCaseInRunOrder) {
  const ScratchDirectory scratch;
  const RunOutcome run = ComputedRun(ExampleFrame());
  const DiagramFiles files = WriteDiagramFiles(run.Input, run.Solution, "", scratch.Path);
  EXPECT_EQ(files.Failure, "");
  const std::vector<std::string> expected = {
      "Эпюры 1 собственный вес Петров ПП гр 3ПГ311.svg",
      "Эпюры 2 снег Петров ПП гр 3ПГ311.svg",
      "Эпюры 3 ветер Петров ПП гр 3ПГ311.svg",
      "Эпюры 4 вертикальная крановая Петров ПП гр 3ПГ311.svg",
      "Эпюры 5 горизонтальная крановая Петров ПП гр 3ПГ311.svg",
  };
  EXPECT_EQ(files.Written, expected);
  EXPECT_EQ(ListNames(scratch.Path).size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(ReadBytes(scratch.Path / PathFromUtf8(expected[i])),
              RenderSheetSvg(BuildCaseSheet(SourceOf(run.Input, run.Solution, i), "")));
}

// The report's name checks hold for the diagram files: nothing is written, no temporary file
// is left, and the message says which file failed and why.
TEST(WriteDiagramFiles, RefusedNameOrMissingDirectoryLeavesNothing) {
  const ScratchDirectory scratch;
  FrameInput slash = ExampleFrame();
  slash.GroupName = "3ПГ/311";
  const DiagramFiles refused = WriteDiagramFiles(slash, SolveFrame(slash), "", scratch.Path);
  EXPECT_TRUE(refused.Written.empty());
  EXPECT_EQ(refused.Failure.rfind("Файл эпюр не записан: фамилия или группа содержит знак", 0), 0u)
      << refused.Failure;
  EXPECT_TRUE(ListNames(scratch.Path).empty());

  const DiagramFiles missing = WriteDiagramFiles(ExampleFrame(), SolveFrame(ExampleFrame()), "",
                                                 scratch.Path / PathFromUtf8("нет"));
  EXPECT_TRUE(missing.Written.empty());
  EXPECT_EQ(missing.Failure.rfind("Файл эпюр не записан: ", 0), 0u);
  EXPECT_TRUE(ListNames(scratch.Path).empty());
}
