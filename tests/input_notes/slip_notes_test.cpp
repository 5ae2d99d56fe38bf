#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_notes/slip_notes.h"
#include "tests/support/example_frame.h"

struct UnreadTextCase {
  std::string_view Unit;
  std::string_view Text;
  std::string Note;  // empty: nothing to note
};

TEST(NoteUnreadTexts, NoteWhatFollowsTheNumberUnlessItIsTheBoxsUnit) {
  const UnreadTextCase cases[] = {
      // A letter for a digit, a second number, a unit of another box.
      {"м", "1O", "В поле L прочитано 1, остальное («O») отброшено"},
      {"м", "2 4", "В поле L прочитано 2, остальное («4») отброшено"},
      {"м", "24.O", "В поле L прочитано 24, остальное («O») отброшено"},
      {"м", " -3 о ", "В поле L прочитано -3, остальное («о») отброшено"},
      {"м", "1e3x", "В поле L прочитано 1000, остальное («x») отброшено"},
      {"м", "12.5 кН", "В поле L прочитано 12.5, остальное («кН») отброшено"},
      {"м", "12.5 мм", "В поле L прочитано 12.5, остальное («мм») отброшено"},
      {"кН/м", "5 кН", "В поле L прочитано 5, остальное («кН») отброшено"},
      {"кН", "5 кН/м", "В поле L прочитано 5, остальное («кН/м») отброшено"},
      {"", "8 м", "В поле L прочитано 8, остальное («м») отброшено"},
      {"", "8 4", "В поле L прочитано 8, остальное («4») отброшено"},
      // The box's unit, Cyrillic or Latin, with or without a blank or an abbreviation's point.
      {"м", "12.5 м", ""},
      {"м", "12.5м", ""},
      {"м", "12.5 m", ""},
      {"м", "12.5 м.", ""},
      {"кН/м", "5 кН/м", ""},
      {"кН/м", "5 kN/m", ""},
      {"кН", "100 кН", ""},
      {"кН", "100кн", ""},
      {"", "8 см4", ""},
      {"", "8 см^4", ""},
      {"", "8e-5 м4", ""},
      // Blanks only, a whole number, a point at its end.
      {"м", "  12.5 \t", ""},
      {"м", "7.", ""},
      {"м", "1e3", ""},
      // Read as zero or holding a decimal comma: the run stops on those with its own message.
      {"м", "O1", ""},
      {"м", "0 м2", ""},
      {"м", "1,5 м", ""},
      {"м", "", ""},
  };
  for (const UnreadTextCase& c : cases) {
    SCOPED_TRACE(std::string(c.Text));
    const TypedNumber typed[] = {{"L", c.Unit, c.Text}};
    const std::vector<std::string> notes = NoteUnreadTexts(typed);
    EXPECT_EQ(notes,
              c.Note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Note});
  }
}

struct ProportionCase {
  double FrameInput::*Field;
  double Value;
  std::string Note;  // empty: nothing to note
};

TEST(NoteProportions, NoteAFrameTheCourseDoesNotGiveWithBothValues) {
  const ProportionCase cases[] = {
      {&FrameInput::bu, 2, "Верхняя часть колонны шире нижней: bu = 2 м, bl = 1 м"},
      {&FrameInput::Hu, 12.5, "Верхняя часть колонны выше нижней: Hu = 12.5 м, Hl = 10 м"},
      {&FrameInput::L, 0.5, "Пролет рамы меньше ширины нижней части колонны: L = 0.5 м, bl = 1 м"},
      {&FrameInput::Dmin, 150,
       "Минимальная вертикальная крановая нагрузка больше максимальной: Dmin = 150 кН, "
       "Dmax = 100 кН"},
      {&FrameInput::T, 120,
       "Горизонтальная крановая нагрузка больше максимальной вертикальной: T = 120 кН, "
       "Dmax = 100 кН"},
      {&FrameInput::Iu, 9,
       "Момент инерции нижней части колонны меньше, чем верхней: Il = 8, Iu = 9"},
      // Equal values are a frame of the course still.
      {&FrameInput::bu, 1, ""},
      {&FrameInput::Hu, 10, ""},
      {&FrameInput::L, 1, ""},
      {&FrameInput::Dmin, 100, ""},
      {&FrameInput::T, 100, ""},
      {&FrameInput::Iu, 8, ""},
  };
  for (const ProportionCase& c : cases) {
    SCOPED_TRACE(c.Note);
    FrameInput in = ExampleFrame();
    in.*c.Field = c.Value;
    EXPECT_EQ(NoteProportions(in),
              c.Note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Note});
  }
}

// A student who tabs from the group box past Command1 and types on puts every value one box
// further down the window: the span takes the girder's moment of inertia, 5 m below the
// lower part's 24 m.
TEST(NoteProportions, CatchTheFrameTypedOneBoxOff) {
  FrameInput in = ExampleFrame();
  in.Hu = 2, in.Iu = 0.5, in.bu = 10, in.Hl = 8, in.Il = 1, in.bl = 24, in.L = 5, in.Ig = 10;
  in.qr = 7, in.qs = 10, in.Fw = 2.5, in.qw = 100, in.Dmax = 40, in.Dmin = 10, in.T = 10;
  EXPECT_EQ(NoteProportions(in),
            std::vector<std::string>{"Пролет рамы меньше ширины нижней части колонны: L = 5 м, "
                                     "bl = 24 м"});
}

TEST(NoteSlips, TextsFirstThenProportionsAndNoneOnTheExampleFrame) {
  const FrameInput example = ExampleFrame();
  const TypedNumber clean[] = {{"L", "м", "24 м"}, {"Il", "", "8"}};
  EXPECT_TRUE(NoteSlips(clean, example).empty());

  FrameInput wide = example;
  wide.bu = 1.5;
  const TypedNumber slipped[] = {{"bu", "м", "1.5 м"}, {"Ig", "", "5 5"}, {"qs", "кН/м", "7к"}};
  EXPECT_EQ(NoteSlips(slipped, wide),
            (std::vector<std::string>{"В поле Ig прочитано 5, остальное («5») отброшено",
                                      "В поле qs прочитано 7, остальное («к») отброшено",
                                      "Верхняя часть колонны шире нижней: bu = 1.5 м, bl = 1 м"}));
}
