/*
 * Checks how a dropped report file refills the form's boxes. Most tests make report bytes with an
 * in-memory run, drop them on a form already holding other values, then compare the boxes and the
 * message in Label25. A successful fill is also checked by running the filled form again and
 * expecting the original bytes. Refused or unreadable files must leave the boxes as they were, and
 * the last test goes through a real file on disk.
 */
#include "ui/report_check/report_drop.h"

#include <gtest/gtest.h>

#include "files/utf8_path.h"
#include "tests/support/example_frame.h"
#include "tests/support/scratch_directory.h"
#include "ui/run/run.h"

// Takes the form by value, so whatever the run changes stays out of the caller's copy. A run that
// ends otherwise fails the test with Label25 as the explanation, but the bytes are still returned.
static std::string ReportOf(FormTexts form) {
  ReportFile report;
  EXPECT_EQ(RunCalculationInMemory(form, report).End, RunEnd::ReportWritten) << form.Label25;
  return report.Bytes;
}

static FormTexts With(FormTexts form, int box, const std::string& text) {
  form.Text[box] = text;
  return form;
}

// A window with other work in it: the drop must replace every box.
static FormTexts OtherWork() {
  FormTexts form = InitialFormTexts();
  for (int box = 3; box <= 17; ++box) form.Text[box] = "7";
  form.Text[15] = std::string(NoValueMark);
  // The fill has to leave these lines alone, unlike the boxes.
  form.SurfaceLines = {"нет решения"};
  return form;
}

TEST(ReportDrop, FillsTheBoxesThatPressedAgainWriteTheSameReport) {
  FormTexts typed = ExampleFrameTexts();
  typed.Text[1] = "Петров группа А";  // the joint of name and group inside the name
  typed.Text[5] = "0.5";              // the report prints it ".5"
  typed.Text[8] = "0.75";             // and this ".75"
  const std::string report = ReportOf(typed);
  FormTexts form = OtherWork();
  FillFormFromReport(form, "отчет.txt", report);
  EXPECT_EQ(form.Label25, "Поля заполнены из отчета «отчет.txt».");
  EXPECT_EQ(form.Text[1], "Петров группа А");
  EXPECT_EQ(form.Text[2], typed.Text[2]);
  // Filled as a student types them, with the zero before the point.
  EXPECT_EQ(form.Text[5], "0.5");
  EXPECT_EQ(form.Text[8], "0.75");
  // The spaces on both sides rule out a match inside "0.75", so the zero in box 8 must have been
  // put back by the fill.
  EXPECT_NE(report.find(" .75 "), std::string::npos) << "the report's own print form";
  EXPECT_EQ(form.SurfaceLines, OtherWork().SurfaceLines);
  EXPECT_EQ(ReportOf(form), report);
}

TEST(ReportDrop, FillsFromAChangedReportAndSaysHowItCompares) {
  const std::string report = ReportOf(ExampleFrameTexts());
  // Dropping each CR leaves the same lines ended by LF alone.
  std::string lf;
  for (char c : report)
    if (c != '\r') lf += c;
  FormTexts form = OtherWork();
  FillFormFromReport(form, "lf.txt", lf);
  EXPECT_EQ(form.Label25,
            "Поля заполнены из отчета «lf.txt». В файле концы строк изменены: строки кончаются "
            "LF, а не CR LF.");
  EXPECT_EQ(ReportOf(form), report);

  std::string edited = report;
  // Finds the last digit before the first decimal point at or after the line that starts with "M
  // ".
  const std::size_t digit = edited.find('.', edited.find("\r\nM ")) - 1;  // line 20
  // Swaps in a different digit without changing the length: 4 becomes 5, and 9 wraps to 0.
  edited[digit] = edited[digit] == '9' ? '0' : char(edited[digit] + 1);
  FillFormFromReport(form, "edited.txt", edited);
  EXPECT_EQ(form.Label25,
            "Поля заполнены из отчета «edited.txt». Отчет отличается от расчета по "
            "этим данным в строке 20.");
  // The altered result does not reach the boxes: running them again still gives the unedited
  // report.
  EXPECT_EQ(ReportOf(form), report);
}

TEST(ReportDrop, AnotherFileLeavesTheBoxesWithTheReason) {
  FormTexts form = OtherWork();
  FillFormFromReport(form, "group.csv", "name,group,Hl\nПетров,3ПГ311,10\n");
  EXPECT_EQ(form.Label25,
            "Файл «group.csv» не отчет этой программы: файл в кодировке UTF-8, и в нем нет ни "
            "одной строки отчета. Поля не изменены.");
  EXPECT_EQ(form.Text, OtherWork().Text);
}

// A report under a name that a press refuses is not the program's: its raw bytes reach no box,
// and Label25 shows the file's own name with its control characters written out.
TEST(ReportDrop, ANameAPressRefusesFillsNoBox) {
  for (const std::string name : {"Петров\tПП", "Петров\x1b[2J", "Петров/ПП"}) {
    SCOPED_TRACE(name);
    FormTexts form = OtherWork();
    // The in-memory run has to accept these names, since ReportOf expects a written report; the
    // refusal comes only from the drop.
    FillFormFromReport(form, "a\x1b[2J.txt", ReportOf(With(ExampleFrameTexts(), 1, name)));
    EXPECT_EQ(form.Text, OtherWork().Text);
    EXPECT_EQ(form.Label25,
              "Файл «a\\x1b[2J.txt» не отчет этой программы: программа не записала бы отчет с "
              "такими данными: Файл отчета не записан: фамилия или группа содержит знак, "
              "недопустимый в имени файла (< > : \" / \\ | ? *, управляющий или невидимый "
              "символ). Поля не изменены.");
  }
}

TEST(ReportDrop, AFileReadFirstAndOneThatCannotBe) {
  ScratchDirectory work;
  FormTexts written = ExampleFrameTexts();
  RunCalculation(written, work.Path);
  // The file name is built from boxes 1 and 2, the name and the group.
  const std::filesystem::path report =
      work.Path / PathFromUtf8(ReportFileName(written.Text[1], written.Text[2]));
  FormTexts form = OtherWork();
  FillFormFromReportFile(form, report);
  EXPECT_EQ(form.Label25, "Поля заполнены из отчета «" + Utf8FromPath(report.filename()) + "».");
  EXPECT_EQ(form.Text[1], "Петров ПП");

  FormTexts other = OtherWork();
  // Nothing creates this file in the scratch directory, so the read fails.
  FillFormFromReportFile(other, work.Path / PathFromUtf8("нет.txt"));
  EXPECT_EQ(other.Label25, "Файл «нет.txt» не прочитан: файл не найден. Поля не изменены.");
  EXPECT_EQ(other.Text, OtherWork().Text);
}
