#include "ui/form1_state/form1_state.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/utf8_path.h"
#include "tests/report/iconv_1251.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"

// A press runs in the working directory, as the window does.
class Form1StateTest : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::current_path(Dir.Path); }
  void TearDown() override { std::filesystem::current_path(Before); }

  // What the boxes show: the example frame, with box `box` changed to `text`.
  static std::array<std::string, 18> Typed(int box = 0, std::string text = "") {
    std::array<std::string, 18> typed = ExampleFrameTexts().Text;
    if (box) typed[box] = std::move(text);
    return typed;
  }

  ScratchDirectory Dir;
  const std::filesystem::path Before = std::filesystem::current_path();
  Form1State State;
};

TEST_F(Form1StateTest, AWrittenReportRewritesNoBoxDrawsNothingAndIsShown) {
  const Form1Press press = RunForm1Press(State, Typed());
  EXPECT_EQ(press.End, RunEnd::ReportWritten);
  EXPECT_TRUE(press.RewrittenBoxes.empty());
  EXPECT_FALSE(press.SurfaceChanged);
  ASSERT_NE(State.Shown, nullptr);
  EXPECT_TRUE(std::filesystem::equivalent(State.Shown->Input.Directory, Dir.Path));
  EXPECT_TRUE(std::filesystem::exists(ReportPath(State.Shown->Input)));
  EXPECT_EQ(State.Texts.Text, Typed());
  // Nothing beyond the report is made until the results are shown.
  EXPECT_FALSE(State.Shown->Content.has_value());
  EXPECT_EQ(ContentOf(State).Files[ReportOutput].Path, ReportPath(State.Shown->Input));
}

// The boxes the run changed are named, and only those: the view sets no other. A press that
// wrote nothing leaves the last results shown as they were.
TEST_F(Form1StateTest, NamesOnlyTheBoxesTheRunRewroteAndKeepsTheLastResults) {
  ASSERT_EQ(RunForm1Press(State, Typed()).End, RunEnd::ReportWritten);
  const ShownPress* shown = State.Shown.get();
  std::filesystem::remove(ReportPath(shown->Input));

  Form1Press press = RunForm1Press(State, Typed(1, std::string(NamePlaceholder)));
  EXPECT_EQ(press.RewrittenBoxes, std::vector<int>{1});
  EXPECT_EQ(State.Texts.Text[1], NamePlaceholderSwapped);

  press = RunForm1Press(State, Typed(15, "0"));
  EXPECT_EQ(press.RewrittenBoxes, std::vector<int>{15});
  EXPECT_EQ(State.Texts.Text[15], NoValueMark);
  EXPECT_EQ(press.End, RunEnd::StoppedOnInput);
  EXPECT_TRUE(std::filesystem::is_empty(Dir.Path));
  EXPECT_EQ(State.Shown.get(), shown);
}

// Members so stiff that no case has a solution: the surface says so and must be repainted; the
// next press draws nothing more.
TEST_F(Form1StateTest, ACaseWithoutSolutionChangesTheSurface) {
  std::array<std::string, 18> stiff = Typed();
  for (int box : {4, 7, 10}) stiff[box] = "1e12";
  stiff[5] = "0.999";
  EXPECT_TRUE(RunForm1Press(State, stiff).SurfaceChanged);
  EXPECT_FALSE(State.Texts.SurfaceLines.empty());
  EXPECT_FALSE(RunForm1Press(State, Typed()).SurfaceChanged);
}

// The rules chosen on «Сочетания» hold for the text shown and the file saved, across presses;
// a refused gamma_f keeps the text by the last rules accepted and saves nothing.
TEST_F(Form1StateTest, TheRulesChosenHoldForTheTextAndTheFileThroughTheNextPress) {
  ASSERT_EQ(RunForm1Press(State, Typed()).End, RunEnd::ReportWritten);
  const std::string byDefault = ContentOf(State).Files[CombinationsOutput].Text;
  EXPECT_EQ(ChooseRules(State, LoadCode::Sp2016, "1.2"), "");
  const std::string chosen = ContentOf(State).Files[CombinationsOutput].Text;
  EXPECT_NE(chosen, byDefault);
  EXPECT_EQ(ContentOf(State).Files[TraceOutput].Text,
            DescribeOutput(State.Shown->Input, TraceOutput, {}).Text);

  ASSERT_EQ(RunForm1Press(State, Typed()).End, RunEnd::ReportWritten);
  EXPECT_EQ(ContentOf(State).Files[CombinationsOutput].Text, chosen);
  const SavedFile saved = SaveOutputOf(State, CombinationsOutput);
  ASSERT_TRUE(saved.Written);
  std::string written =
      ConvertByIconv(ReadBytes(Dir.Path / PathFromUtf8(saved.FileName)), "CP1251", "UTF-8")
          .value_or("");
  std::erase(written, '\r');
  EXPECT_EQ(written, chosen);
  EXPECT_EQ(ContentOf(State).Files[CombinationsOutput].Path,
            Dir.Path / PathFromUtf8(saved.FileName));

  EXPECT_NE(ChooseRules(State, LoadCode::Sp2016, "0"), "");
  EXPECT_EQ(ContentOf(State).Files[CombinationsOutput].Text, chosen);
  std::filesystem::remove(Dir.Path / PathFromUtf8(saved.FileName));
  EXPECT_FALSE(SaveOutputOf(State, CombinationsOutput).Written);
  EXPECT_FALSE(std::filesystem::exists(Dir.Path / PathFromUtf8(saved.FileName)));
}

// Before any report there are no results to call old; after a press that wrote nothing the
// earlier results are said to be old, naming their report, until a press writes one again.
TEST_F(Form1StateTest, SaysTheResultsShownAreOldAfterAPressThatWroteNothing) {
  ASSERT_EQ(RunForm1Press(State, Typed(15, "0")).End, RunEnd::StoppedOnInput);
  EXPECT_EQ(OldResultsLine(State), "");
  ASSERT_EQ(RunForm1Press(State, Typed()).End, RunEnd::ReportWritten);
  EXPECT_EQ(OldResultsLine(State), "");
  for (const auto& [box, text] :
       {std::pair{15, std::string("1,5")}, std::pair{1, std::string(NamePlaceholder)}}) {
    ASSERT_EQ(RunForm1Press(State, Typed(box, text)).End, RunEnd::StoppedOnInput);
    EXPECT_EQ(OldResultsLine(State),
              "Показаны результаты предыдущего расчета (Статический расчет рамы Петров ПП гр "
              "3ПГ311.txt): последний расчет не выполнен — см. сообщение в окне");
  }
  ASSERT_EQ(RunForm1Press(State, Typed(12, "9")).End, RunEnd::ReportWritten);
  EXPECT_EQ(OldResultsLine(State), "");
}
