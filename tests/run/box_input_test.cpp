#include <gtest/gtest.h>

#include <string>

#include "run_fixture.h"
#include "ui/run/box_input.h"
#include "ui/run/run.h"

struct PlaceholderCase {
  std::string Name;
  std::string Group;
  std::string NameAfter;
  std::string GroupAfter;
  std::string Message;  // empty: both checks pass and the report is written
};

TEST(PlaceholderChecks, SwapThePlaceholderAndStopTheRun) {
  const PlaceholderCase cases[] = {
      {"ИИванов ИИ", "3ПГ311", "Вашу фамилию", "3ПГ311", "Исправьте фамилию и инициалы на Ваши"},
      {"Вашу фамилию", "3ПГ311", "ИИванов ИИ", "3ПГ311",
       "И все же исправьте фамилию и инициалы на Ваши"},
      {"Петров ПП", "3ПГ310", "Петров ПП", "Вашу группу", "Исправьте номер группы на Вашу"},
      {"Петров ПП", "Вашу группу", "Петров ПП", "3ПГ310",
       "И все же исправьте номер группы на Вашу"},
      // The group is only looked at once the name has passed.
      {"ИИванов ИИ", "3ПГ310", "Вашу фамилию", "3ПГ310", "Исправьте фамилию и инициалы на Ваши"},
      // Only the exact whole texts are placeholders.
      {" ИИванов ИИ", "3ПГ311", " ИИванов ИИ", "3ПГ311", ""},
      {"ииванов ии", "3ПГ311", "ииванов ии", "3ПГ311", ""},
      {"ИИванов ИИ ", "3пг310", "ИИванов ИИ ", "3пг310", ""},
      {"Петров ПП", "Вашу группу.", "Петров ПП", "Вашу группу.", ""},
  };
  for (const PlaceholderCase& c : cases) {
    SCOPED_TRACE(c.Name + " / " + c.Group);
    ScratchDirectory dir;
    FormTexts form = ExampleFrameTexts();
    form.Text[1] = c.Name;
    form.Text[2] = c.Group;
    if (!c.Message.empty()) form.Text[17] = "";  // it would be marked if numbers were read
    const RunOutcome outcome = RunCalculation(form, dir.Path);
    EXPECT_EQ(form.Text[1], c.NameAfter);
    EXPECT_EQ(form.Text[2], c.GroupAfter);
    if (c.Message.empty()) {
      EXPECT_EQ(outcome.End, RunEnd::ReportWritten);
      EXPECT_EQ(SnapshotDirectory(dir.Path).size(), 1u);
      continue;
    }
    EXPECT_EQ(form.Label25, c.Message);
    EXPECT_EQ(outcome.End, RunEnd::StoppedOnInput);
    EXPECT_EQ(form.Text[17], "") << "no number is read after a placeholder";
    EXPECT_TRUE(outcome.FileName.empty());
    EXPECT_TRUE(SnapshotDirectory(dir.Path).empty());
  }
}

TEST(PlaceholderChecks, PressingAgainWithTheInitialTextsAlternatesTheMessages) {
  ScratchDirectory dir;
  FormTexts form = InitialFormTexts();
  RunCalculation(form, dir.Path);
  EXPECT_EQ(form.Text[1], "Вашу фамилию");
  EXPECT_EQ(form.Label25, "Исправьте фамилию и инициалы на Ваши");
  RunCalculation(form, dir.Path);
  EXPECT_EQ(form.Text[1], "ИИванов ИИ");
  EXPECT_EQ(form.Text[2], "3ПГ310");
  EXPECT_EQ(form.Label25, "И все же исправьте фамилию и инициалы на Ваши");
  for (const NumberBox& box : NumberBoxes) EXPECT_EQ(form.Text[box.Box], "");
  EXPECT_TRUE(SnapshotDirectory(dir.Path).empty());
}

TEST(ReadInputs, FillsEachFieldFromItsBoxAndKeepsNamesAsTyped) {
  FormTexts form = InitialFormTexts();
  form.Text[1] = "  Петров  п.п. ";
  form.Text[2] = "";
  for (int box = 3; box <= 17; ++box) form.Text[box] = std::to_string(box) + ".5";
  const FrameInput in = ReadInputs(form);
  EXPECT_EQ(in.StudentName, "  Петров  п.п. ");
  EXPECT_EQ(in.GroupName, "");
  EXPECT_EQ(in.Hu, 3.5);
  EXPECT_EQ(in.Iu, 4.5);
  EXPECT_EQ(in.bu, 5.5);
  EXPECT_EQ(in.Hl, 6.5);
  EXPECT_EQ(in.Il, 7.5);
  EXPECT_EQ(in.bl, 8.5);
  EXPECT_EQ(in.L, 9.5);
  EXPECT_EQ(in.Ig, 10.5);
  EXPECT_EQ(in.qr, 11.5);
  EXPECT_EQ(in.qs, 12.5);
  EXPECT_EQ(in.Fw, 13.5);
  EXPECT_EQ(in.qw, 14.5);
  EXPECT_EQ(in.Dmax, 15.5);
  EXPECT_EQ(in.Dmin, 16.5);
  EXPECT_EQ(in.T, 17.5);
  for (int box = 3; box <= 17; ++box) EXPECT_EQ(form.Text[box], std::to_string(box) + ".5");
}

struct BoxCase {
  std::string Text;
  std::string TextAfter;
};

TEST(ReadInputs, MarksEveryBoxThatReadsAsZeroInOnePress) {
  // Fifteen boxes, Text3 to Text17 in turn; zeros are spread over the reading order.
  const BoxCase boxes[15] = {
      {"12.5 м", "12.5 м"},    {"", "Нет значения"}, {"1, 5", "1, 5"},
      {"0", "Нет значения"},   {"-3", "-3"},         {"abc", "Нет значения"},
      {"0.0", "Нет значения"}, {"5 kN", "5 kN"},     {"Нет значения", "Нет значения"},
      {"-0", "Нет значения"},  {"1e3", "1e3"},       {"1e400", "Нет значения"},
      {", 5", "Нет значения"}, {" 7", " 7"},         {"", "Нет значения"},
  };
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  for (int k = 0; k < 15; ++k) form.Text[3 + k] = boxes[k].Text;
  const RunOutcome outcome = RunCalculation(form, dir.Path);
  for (int k = 0; k < 15; ++k) {
    EXPECT_EQ(form.Text[3 + k], boxes[k].TextAfter) << "Text" << 3 + k;
  }
  EXPECT_EQ(form.Label25,
            "Расчет не выполнен, не все данные введены. Внимательно посмотрите заполяемые поля.");
  EXPECT_EQ(outcome.End, RunEnd::StoppedOnInput);
  EXPECT_TRUE(outcome.FileName.empty());
  EXPECT_TRUE(SnapshotDirectory(dir.Path).empty());
}

TEST(ReadInputs, AnyZeroStopsTheRunWhateverItsPlace) {
  for (const NumberBox& box : NumberBoxes) {
    SCOPED_TRACE(box.Symbol);
    ScratchDirectory dir;
    FormTexts form = ExampleFrameTexts();
    form.Text[box.Box] = "0";
    const RunOutcome outcome = RunCalculation(form, dir.Path);
    EXPECT_EQ(form.Text[box.Box], "Нет значения");
    EXPECT_EQ(form.Label25,
              "Расчет не выполнен, не все данные введены. Внимательно посмотрите заполяемые поля.");
    EXPECT_EQ(outcome.End, RunEnd::StoppedOnInput);
    EXPECT_TRUE(SnapshotDirectory(dir.Path).empty());
  }
}

TEST(ReadInputs, AllBoxesEmptyMarksAllFifteen) {
  ScratchDirectory dir;
  FormTexts form = InitialFormTexts();
  form.Text[1] = "Петров ПП";
  form.Text[2] = "3ПГ311";
  RunCalculation(form, dir.Path);
  for (const NumberBox& box : NumberBoxes) EXPECT_EQ(form.Text[box.Box], "Нет значения");
  // Pressing again without a correction fails the same way.
  RunCalculation(form, dir.Path);
  for (const NumberBox& box : NumberBoxes) EXPECT_EQ(form.Text[box.Box], "Нет значения");
  EXPECT_EQ(form.Label25,
            "Расчет не выполнен, не все данные введены. Внимательно посмотрите заполяемые поля.");
  EXPECT_TRUE(SnapshotDirectory(dir.Path).empty());
}

// A comma right after the number that is read, followed by a digit, is a decimal comma; a
// comma anywhere else is the text after the number, which stays unread.
TEST(HasDecimalComma, OnlyACommaThatGoesOnWithTheNumber) {
  const std::pair<const char*, bool> cases[] = {
      {"12,5", true},    {"0,5", true},      {"-0,25", true},         {" 1,5 м", true},
      {",5", true},      {"-,5", true},      {"12.5,3", true},        {"1e3,5", true},
      {"1e999,5", true},  // beyond the range of doubles, still a number that was read
      {"12,", false},    {"12, 5", false},   {"12 ,5", false},        {"12.5", false},
      {"12.5 м", false}, {"5 kN, 3", false}, {"abc,5", false},        {"", false},
      {",", false},      {"1,x", false},     {"Нет значения", false},
  };
  for (const auto& [text, comma] : cases)
    EXPECT_EQ(HasDecimalComma(text), comma) << '"' << text << '"';
}

// Each box by the name of its quantity as the window's label gives it, the box keeping its
// text and no file written.
TEST(CheckDecimalCommas, NamesTheBoxAndStopsBeforeAnyFile) {
  const std::pair<std::string_view, const char*> named[] = {
      {"Hl", "«Высота нижней части колонны (м)»"},
      {"Il", "«Момент инерции нижней части колонны»"},
      {"qr", "«Нагрузка от собственного веса шатра (кН/м)»"},
      {"T", "«Горизонтальная крановая нагрузка (кН)»"},
  };
  for (const NumberBox& box : NumberBoxes) {
    SCOPED_TRACE(box.Symbol);
    ScratchDirectory dir;
    FormTexts form = ExampleFrameTexts();
    form.Text[box.Box] = "0,5";
    const RunOutcome outcome = RunCalculation(form, dir.Path);
    EXPECT_EQ(form.Label25, DecimalCommaMessage(box));
    EXPECT_NE(form.Label25.find(box.Quantity), std::string::npos);
    EXPECT_NE(form.Label25.find("Целая часть числа от дробной отделяется точкой."),
              std::string::npos);
    EXPECT_EQ(form.Text[box.Box], "0,5");
    EXPECT_EQ(outcome.End, RunEnd::StoppedOnInput);
    EXPECT_TRUE(outcome.FileName.empty());
    EXPECT_TRUE(SnapshotDirectory(dir.Path).empty());
    for (const auto& [symbol, name] : named) {
      if (symbol == box.Symbol) {
        EXPECT_EQ(form.Label25, "Расчет не выполнен: в поле " + std::string(name) +
                                    " дробная часть числа отделена запятой. Целая часть числа "
                                    "от дробной отделяется точкой.");
      }
    }
  }
}

// The press reads and marks every box first; the comma, named for the topmost box that has
// one, is the message; the name checks still come first.
TEST(CheckDecimalCommas, ComesAfterTheNameChecksAndTheMarks) {
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  form.Text[6] = "10,5";  // Hl, read first
  form.Text[4] = "2,0";   // Iu, higher on the window
  form.Text[12] = "";     // qs, empty
  RunCalculation(form, dir.Path);
  EXPECT_EQ(form.Label25, DecimalCommaMessage(NumberBoxes[4]));
  EXPECT_EQ(NumberBoxes[4].Symbol, "Iu");
  EXPECT_EQ(form.Text[6], "10,5");
  EXPECT_EQ(form.Text[4], "2,0");
  EXPECT_EQ(form.Text[12], "Нет значения");

  form.Text[1] = "ИИванов ИИ";
  RunCalculation(form, dir.Path);
  EXPECT_EQ(form.Label25, "Исправьте фамилию и инициалы на Ваши");

  // Mended, the press goes on to the empty box's message, then to the report.
  form.Text[1] = "Петров ПП";
  form.Text[6] = "10.5";
  form.Text[4] = "2.0";
  RunCalculation(form, dir.Path);
  EXPECT_EQ(form.Label25,
            "Расчет не выполнен, не все данные введены. Внимательно посмотрите заполяемые поля.");
  form.Text[12] = "7";
  EXPECT_EQ(RunCalculation(form, dir.Path).End, RunEnd::ReportWritten);
  EXPECT_EQ(SnapshotDirectory(dir.Path).size(), 1u);
}
