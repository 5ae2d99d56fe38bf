// Every output of each golden frame as karkas-cli writes it: the report, the design forces, the
// trace, the five diagram sheets and the JSON on standard output.

#include <gtest/gtest.h>

#include "files/utf8_path.h"
#include "tests/cli/cli_process.h"
#include "tests/support/golden_file.h"
#include "tests/support/golden_frames.h"
#include "ui/cli/box_fields.h"

namespace {

// Runs the program once for each golden frame in a fresh scratch folder and compares standard
// output and the written files with the texts stored in the frame's folder. OutputsOf works out
// the expected file names from the frame's own boxes, and the test then looks for each of them.
// The folder counts at the end catch a file that the list does not know.
struct Output {
  std::string Golden;  // the golden file's name in the frame's folder
  std::string File;    // the file the program writes, under the run's folder
  GoldenForm Form;
};

// Text[1] and Text[2] become part of each file name: texts A and B give "out/Ход расчета A гр
// B.txt".
std::vector<Output> OutputsOf(const FormTexts& typed) {
  const std::string who = typed.Text[1] + " гр " + typed.Text[2];
  std::vector<Output> outputs = {
      {"report", "out/Статический расчет рамы " + who + ".txt", GoldenForm::Windows1251Text},
      {"design_forces", "out/Расчетные сочетания " + who + ".txt", GoldenForm::Windows1251Text},
      {"trace", "out/Ход расчета " + who + ".txt", GoldenForm::Windows1251Text}};
  const char* const cases[] = {"1 собственный вес", "2 снег", "3 ветер", "4 вертикальная крановая",
                               "5 горизонтальная крановая"};
  // Golden names count from 1, in step with the number that opens each caption: c = 1 pairs
  // diagrams_2 with "2 снег".
  for (int c = 0; c < 5; ++c)
    outputs.push_back({"diagrams_" + std::to_string(c + 1),
                       std::string("sheets/Эпюры ") + cases[c] + " " + who + ".svg",
                       GoldenForm::Utf8});
  return outputs;
}

TEST(CliGolden, EveryOutputOfEachGoldenFrame) {
  for (const GoldenFrame& frame : GoldenFrames()) {
    SCOPED_TRACE(frame.Folder);
    ScratchDirectory work;
    // Both folders must exist before the run, because the program ends with status 3 when the
    // --dir folder is absent.
    std::filesystem::create_directory(work.Path / "out");
    std::filesystem::create_directory(work.Path / "sheets");
    std::vector<std::string> args;
    for (const BoxField& field : BoxFields) {
      args.push_back("--" + std::string(field.Key));
      args.push_back(frame.Texts.Text[field.Box]);
    }
    for (const char* option :
         {"--dir", "out", "--diagrams", "sheets", "--combinations", "--trace", "--json"})
      args.push_back(option);
    const CliResult run = RunCli(args, work.Path);
    // A failed ASSERT leaves the whole test, so the frames after this one are not run.
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(MismatchWithGolden(frame.Folder + "/cli_json", run.Out, GoldenForm::Utf8), "");
    for (const Output& output : OutputsOf(frame.Texts)) {
      const std::filesystem::path file = work.Path / PathFromUtf8(output.File);
      ASSERT_TRUE(std::filesystem::exists(file)) << output.File;
      EXPECT_EQ(
          MismatchWithGolden(frame.Folder + "/" + output.Golden, ReadBytes(file), output.Form), "");
    }
    EXPECT_EQ(ListNames(work.Path / "out").size(), 3u);
    EXPECT_EQ(ListNames(work.Path / "sheets").size(), 5u);
  }
}

}  // namespace
