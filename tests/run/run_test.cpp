/*
 * Puts whole presses through RunCalculation: a form with the example frame's texts, some boxes
 * changed, is run in a scratch directory, and the tests look at the returned outcome, the form and
 * the files left on disk. The press writes back into the form, so a test that compares the boxes
 * copies them beforehand. Expected reports come from AssembleReport, fed with the cases that the
 * run itself returned. Such a comparison covers the reading of the boxes and the writing of the
 * file, while the computed numbers are held against ExampleResults separately.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/element_table.h"
#include "model/unit_states.h"
#include "report/case_blocks.h"
#include "report/report_file.h"
#include "run_fixture.h"
#include "tests/support/example_results.h"
#include "files/utf8_path.h"
#include "ui/run/run.h"

// The name and group in it are those of ExampleFrameTexts, so a test that leaves boxes 1 and 2
// alone finds its report here. Changing the example texts means changing this too.
static const std::string ValidFileName = "Статический расчет рамы Петров ПП гр 3ПГ311.txt";

// Lines ended by CR LF; the report ends with one, so nothing follows the last.
static std::size_t CountLines(const std::string& bytes) { return SplitCrLfLines(bytes).size() - 1; }

// `utf8` as the report file holds it.
static std::string InReportBytes(const std::string& utf8) {
  // PutText converts to the report's code page. A Cyrillic letter takes two bytes in UTF-8 and one
  // in the report, so a search with the plain literal would find nothing.
  ReportFile f;
  PutText(f, utf8);
  return f.Bytes;
}

TEST(RunCalculation, WritesTheReportUnderItsNameAndSaysSo) {
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  // Copied before the press, because RunCalculation changes the form it is given.
  const FormTexts typed = form;
  const RunOutcome outcome = RunCalculation(form, dir.Path);
  EXPECT_EQ(outcome.End, RunEnd::ReportWritten);
  EXPECT_EQ(outcome.FileName, ValidFileName);
  EXPECT_EQ(ReportFileName("Петров ПП", "3ПГ311"), ValidFileName);
  EXPECT_EQ(form.Label25,
            "Расчет успешно выполнен. Сформирован файл Статический расчет рамы Петров ПП гр "
            "3ПГ311.txt");
  EXPECT_EQ(form.Text, typed.Text) << "a successful run changes no box";
  EXPECT_TRUE(form.SurfaceLines.empty());
  const auto files = SnapshotDirectory(dir.Path);
  // An assertion, not an expectation: the lines below dereference begin(), which an empty map does
  // not allow.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files.begin()->first, ValidFileName);
  EXPECT_EQ(CountLines(files.begin()->second), 71u);
}

TEST(RunCalculation, ReportIsWhatTheReportModuleMakesOfTheSameInput) {
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  const RunOutcome outcome = RunCalculation(form, dir.Path);
  // Stops the test on a wrong count, since the loop indexes Cases by the positions of
  // LoadCasesInRunOrder.
  ASSERT_EQ(outcome.Solution.Cases.size(), LoadCasesInRunOrder.size());
  for (size_t k = 0; k < LoadCasesInRunOrder.size(); ++k)
    EXPECT_EQ(outcome.Solution.Cases[k].Case, LoadCasesInRunOrder[k]);
  EXPECT_EQ(ReadBytes(dir.Path / PathFromUtf8(ValidFileName)),
            AssembleReport(ExampleFrame(), outcome.Solution.Cases));
}

// The run computes the example frame's whole chain from the typed boxes.
TEST(RunCalculation, ComputesTheExampleFrameFromTheBoxes) {
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  const RunOutcome outcome = RunCalculation(form, dir.Path);
  ASSERT_EQ(outcome.Solution.Cases.size(), 5u);
  for (const ExampleCaseResults& t : ExampleResults) {
    // The enum value serves as the index, which holds only while the run order follows the enum;
    // the assertion on r.Case stops the test if the two part.
    const CaseSolution& r = outcome.Solution.Cases[static_cast<size_t>(t.Case)];
    ASSERT_EQ(r.Case, t.Case);
    EXPECT_TRUE(r.Solved);
    // The run's arrays count from 1 and the expected ones from 0, hence i - 1. The tolerance is
    // half a unit of the sixth decimal here and of the third for the forces below.
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(r.Used.X[i], t.X[i - 1], 5e-7) << "X" << i;
    for (int s = 1; s <= 8; ++s) {
      EXPECT_NEAR(r.Forces.M[s], t.M[s - 1], 0.0005) << "M, section " << s;
      EXPECT_NEAR(r.Forces.N[s], t.N[s - 1], 0.0005) << "N, section " << s;
      EXPECT_NEAR(r.Forces.Q[s], t.Q[s - 1], 0.0005) << "Q, section " << s;
    }
  }
  // Formed is kept as formed, before the solver reduced it.
  const FrameInput in = ExampleFrame();
  const ElementTable table = BuildElementTable(in);
  const UnitStates units = BuildUnitStates(in, table);
  // The system is formed again from the same input, one load state per case. The same arithmetic
  // on the same doubles gives the same bits, so G is compared exactly, without a tolerance.
  for (const CaseSolution& r : outcome.Solution.Cases) {
    LoadState load;
    BuildLoadState(r.Case, in, table, load);
    CanonicalSystem formed;
    FormCanonicalSystem(table, units, load, formed);
    EXPECT_EQ(r.Formed.RedundantCount, formed.RedundantCount);
    EXPECT_EQ(r.Formed.G, formed.G);
  }
}

TEST(RunCalculation, NegativeValuesAreUsedAsTyped) {
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  // Only a value that reads as zero counts as missing, so a minus sign does not stop the run.
  form.Text[17] = "-5";   // T
  form.Text[11] = "-10";  // qr
  const RunOutcome outcome = RunCalculation(form, dir.Path);
  ASSERT_EQ(outcome.End, RunEnd::ReportWritten);
  EXPECT_EQ(form.Text[17], "-5");
  FrameInput in = ExampleFrame();
  in.T = -5;
  in.qr = -10;
  EXPECT_EQ(ReadBytes(dir.Path / PathFromUtf8(ValidFileName)),
            AssembleReport(in, outcome.Solution.Cases));
  // The self-weight case is linear in qr: every force changes sign.
  EXPECT_NEAR(outcome.Solution.Cases[0].Forces.M[1], -228.909, 0.0005);
}

TEST(RunCalculation, APressReplacesTheReportOfTheSameName) {
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  RunCalculation(form, dir.Path);
  // Read now, because the second press overwrites this file.
  const std::string first = ReadBytes(dir.Path / PathFromUtf8(ValidFileName));
  // A different load makes the two reports differ; with equal ones a kept file would look like a
  // replaced one.
  form.Text[11] = "20";  // qr
  const RunOutcome second = RunCalculation(form, dir.Path);
  ASSERT_EQ(second.End, RunEnd::ReportWritten);
  FrameInput in = ExampleFrame();
  in.qr = 20;
  const auto files = SnapshotDirectory(dir.Path);
  // One entry means that replacing leaves nothing else behind in the folder.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files.begin()->second, AssembleReport(in, second.Solution.Cases));
  EXPECT_NE(files.begin()->second, first);
}

// The name and the group go into the file name as typed and into the student line through the
// code page: an empty name leaves two spaces, characters outside the code page become "?".
TEST(RunCalculation, NameAndGroupAsTypedInTheFileNameAndThroughTheCodePageInTheReport) {
  struct Case {
    const char* Name;
    const char* Group;
    const char* FileName;
    const char* StudentLine;
  };
  const Case cases[] = {
      {"", "", "Статический расчет рамы  гр .txt",
       "\r\nИсходные данные для расчета подготовил студент  группа \r\n"},
      {"Ли 李 😀", "Ω-1", "Статический расчет рамы Ли 李 😀 гр Ω-1.txt",
       "\r\nИсходные данные для расчета подготовил студент Ли ? ? группа ?-1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.FileName);
    ScratchDirectory dir;
    FormTexts form = ExampleFrameTexts();
    form.Text[1] = c.Name;
    form.Text[2] = c.Group;
    const RunOutcome outcome = RunCalculation(form, dir.Path);
    ASSERT_EQ(outcome.End, RunEnd::ReportWritten);
    EXPECT_EQ(outcome.FileName, c.FileName);
    EXPECT_EQ(form.Label25, std::string("Расчет успешно выполнен. Сформирован файл ") + c.FileName);
    const std::string report = ReadBytes(dir.Path / PathFromUtf8(c.FileName));
    // The line is searched for with its surrounding CR LF, so it must match whole. Each character
    // outside the code page gives one "?", however many bytes it has: the four-byte emoji becomes
    // a single "?".
    EXPECT_NE(report.find(InReportBytes(c.StudentLine)), std::string::npos);
  }
}

TEST(RunCalculation, CasesWithoutSolutionAreReportedAndTheRunGoesOn) {
  // Members so stiff and steps so narrow that every coefficient is below the pivot threshold.
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  // Boxes 4, 7 and 10 are Iu, Il and Ig; boxes 8 and 5 are bl and bu.
  form.Text[4] = "1e12";
  form.Text[7] = "1e12";
  form.Text[10] = "1e12";
  form.Text[8] = "0.001";
  form.Text[5] = "0.0005";
  form.SurfaceLines = {"нет решения"};  // drawn by an earlier press; it stays
  const RunOutcome outcome = RunCalculation(form, dir.Path);
  EXPECT_EQ(outcome.End, RunEnd::ReportWritten);
  EXPECT_EQ(form.Label25, "Расчет успешно выполнен. Сформирован файл " + ValidFileName);
  // One line was there before the press and each of the five unsolved cases adds its own: 1 + 5 =
  // 6.
  EXPECT_EQ(form.SurfaceLines, std::vector<std::string>(6, "нет решения"));
  ASSERT_EQ(outcome.Solution.Cases.size(), 5u);
  for (const CaseSolution& r : outcome.Solution.Cases) {
    EXPECT_FALSE(r.Solved);
    // Four elements for three redundants, as index 0 is unused.
    EXPECT_EQ(r.Used.X, (std::array<double, 4>{})) << "no case solved: redundants stay zero";
  }
  const std::string report = ReadBytes(dir.Path / PathFromUtf8(ValidFileName));
  // Each unsolved case makes the usual 71 lines longer by one.
  EXPECT_EQ(CountLines(report), 71u + 5);
  const std::string noSolution = InReportBytes("\r\nнет решения\r\n");
  int found = 0;
  // The search moves on by one byte, not by the length of the match: the text begins and ends with
  // CR LF, and two messages in a row would share one.
  for (size_t at = report.find(noSolution); at != std::string::npos;
       at = report.find(noSolution, at + 1))
    ++found;
  EXPECT_EQ(found, 5);
  FrameInput in = ExampleFrame();
  in.Iu = in.Il = in.Ig = 1e12;
  in.bl = 0.001;
  in.bu = 0.0005;
  EXPECT_EQ(report, AssembleReport(in, outcome.Solution.Cases));
}

TEST(RunCalculation, TinyValuesInEveryBoxStillGiveAReport) {
  // Their product underflows to zero, yet no box is empty.
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  // Fifteen factors of 1e-25 make 1e-375, below the smallest double of about 4.9e-324. A check for
  // empty boxes by the product would refuse this form, so each box has to be judged by its own
  // value.
  for (const NumberBox& box : NumberBoxes) form.Text[box.Box] = "1e-25";
  const RunOutcome outcome = RunCalculation(form, dir.Path);
  EXPECT_EQ(outcome.End, RunEnd::ReportWritten);
  EXPECT_EQ(form.Label25, "Расчет успешно выполнен. Сформирован файл " + ValidFileName);
  for (const NumberBox& box : NumberBoxes) EXPECT_EQ(form.Text[box.Box], "1e-25");
  EXPECT_TRUE(std::filesystem::exists(dir.Path / PathFromUtf8(ValidFileName)));
}

TEST(RunCalculation, ResultsBeyondTheRangeOfDoublesWriteNoFile) {
  struct OutOfRange {
    const char* Name;
    std::vector<std::pair<int, const char*>> Boxes;  // box index, text
  };
  std::vector<OutOfRange> cases;
  // Each of these still reads as a finite double, so no box is marked and the range is left only
  // in the computation: 1e200 squared is 1e400, above the limit of about 1.8e308. A typed "1e400"
  // would instead read as 0 and be marked as missing.
  for (const char* text : {"1e300", "-1e300", "1e200"}) {
    OutOfRange everyBox{text, {}};
    for (const NumberBox& box : NumberBoxes) everyBox.Boxes.push_back({box.Box, text});
    cases.push_back(everyBox);
  }
  // A subnormal moment of inertia makes every coefficient overflow: no case has a usable pivot,
  // yet the load state alone would print finite numbers.
  cases.push_back({"SubnormalIl", {{7, "1e-310"}}});
  for (const OutOfRange& c : cases) {
    SCOPED_TRACE(c.Name);
    ScratchDirectory dir;
    FormTexts form = ExampleFrameTexts();
    form.SurfaceLines = {"нет решения"};  // drawn by an earlier press
    // Boxes not listed keep the example's texts, so SubnormalIl differs from a good form in Il
    // alone.
    for (const auto& [box, text] : c.Boxes) form.Text[box] = text;
    const RunOutcome outcome = RunCalculation(form, dir.Path);
    EXPECT_EQ(outcome.End, RunEnd::StoppedOnInput);
    EXPECT_EQ(form.Label25,
              "Расчет не выполнен: числа слишком велики или слишком малы, значения выходят за "
              "пределы допустимого диапазона. Проверьте введенные данные.");
    EXPECT_TRUE(SnapshotDirectory(dir.Path).empty());
    // A refused run draws nothing on the window.
    EXPECT_EQ(form.SurfaceLines, std::vector<std::string>{"нет решения"});
  }
}

// One box changed in the example frame, and the single note that this must give.
struct SlipCase {
  int Box;
  std::string Text;
  std::string Note;
};

// A note changes nothing of a press: the boxes, Label25 and the report are what the frame as
// read gives, with or without a slip; the example frame has none.
TEST(RunCalculation, NotesTheSlipsAndChangesNothingForThem) {
  // Each text sets off exactly one note. In "24O" the last character is a letter, so 24 is read
  // and the letter reported as dropped. In "1.5 м" and "101 кН" the rest is the unit, which gets
  // no note of its own; only the comparison with the other box does.
  const SlipCase cases[] = {
      {9, "24O", "В поле L прочитано 24, остальное («O») отброшено"},
      {15, "100 0", "В поле Dmax прочитано 100, остальное («0») отброшено"},
      {5, "1.5 м", "Верхняя часть колонны шире нижней: bu = 1.5 м, bl = 1 м"},
      {4, "9", "Момент инерции нижней части колонны меньше, чем верхней: Il = 8, Iu = 9"},
      {17, "101 кН",
       "Горизонтальная крановая нагрузка больше максимальной вертикальной: "
       "T = 101 кН, Dmax = 100 кН"},
  };
  for (const SlipCase& c : cases) {
    SCOPED_TRACE(c.Text);
    ScratchDirectory dir;
    FormTexts form = ExampleFrameTexts();
    form.Text[c.Box] = c.Text;
    // Taken after the slip is typed in, so the comparison below shows that the press leaves the
    // slip itself uncorrected.
    const FormTexts typed = form;
    const RunOutcome outcome = RunCalculation(form, dir.Path);
    EXPECT_EQ(outcome.Notes, std::vector<std::string>{c.Note});
    EXPECT_EQ(outcome.End, RunEnd::ReportWritten);
    EXPECT_EQ(form.Label25, "Расчет успешно выполнен. Сформирован файл " + ValidFileName);
    EXPECT_EQ(form.Text, typed.Text);
    EXPECT_TRUE(form.SurfaceLines.empty());
    // The input comes from the outcome because each case alters a different field.
    EXPECT_EQ(ReadBytes(dir.Path / PathFromUtf8(ValidFileName)),
              AssembleReport(outcome.Input, outcome.Solution.Cases));
  }
  ScratchDirectory dir;
  // The counterpart to the cases above: unchanged texts must give no note, so the notes there come
  // from the slip alone.
  FormTexts example = ExampleFrameTexts();
  EXPECT_TRUE(RunCalculation(example, dir.Path).Notes.empty());
}
