#include "ui/form1/form1_press.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/utf8_path.h"
#include "tests/support/example_frame.h"
#include "tests/support/scratch_directory.h"

// A press runs in the working directory, as the window does.
class Form1PressTest : public testing::Test {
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
  FormTexts Texts = InitialFormTexts();
};

TEST_F(Form1PressTest, AWrittenReportRewritesNoBoxAndDrawsNothing) {
  const Form1Press press = RunForm1Press(Texts, Typed());
  EXPECT_EQ(press.Outcome.End, RunEnd::ReportWritten);
  EXPECT_TRUE(press.RewrittenBoxes.empty());
  EXPECT_FALSE(press.SurfaceChanged);
  EXPECT_TRUE(std::filesystem::equivalent(press.Directory, Dir.Path));
  EXPECT_TRUE(std::filesystem::exists(Dir.Path / PathFromUtf8(press.Outcome.FileName)));
  EXPECT_EQ(Texts.Text, Typed());
}

// The boxes the run changed are named, and only those: the view sets no other.
TEST_F(Form1PressTest, NamesOnlyTheBoxesTheRunRewrote) {
  Form1Press press = RunForm1Press(Texts, Typed(1, std::string(NamePlaceholder)));
  EXPECT_EQ(press.RewrittenBoxes, std::vector<int>{1});
  EXPECT_EQ(Texts.Text[1], NamePlaceholderSwapped);

  press = RunForm1Press(Texts, Typed(15, "0"));
  EXPECT_EQ(press.RewrittenBoxes, std::vector<int>{15});
  EXPECT_EQ(Texts.Text[15], NoValueMark);
  EXPECT_EQ(press.Outcome.End, RunEnd::StoppedOnInput);
  EXPECT_TRUE(std::filesystem::is_empty(Dir.Path));
}

// Members so stiff that no case has a solution: the surface says so and must be repainted; the
// next press draws nothing more.
TEST_F(Form1PressTest, ACaseWithoutSolutionChangesTheSurface) {
  std::array<std::string, 18> stiff = Typed();
  for (int box : {4, 7, 10}) stiff[box] = "1e12";
  stiff[5] = "0.999";
  EXPECT_TRUE(RunForm1Press(Texts, stiff).SurfaceChanged);
  EXPECT_FALSE(Texts.SurfaceLines.empty());
  EXPECT_FALSE(RunForm1Press(Texts, Typed()).SurfaceChanged);
}
