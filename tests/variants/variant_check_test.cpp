// Handed-in reports judged against the variants file: each verdict on a small group.

#include "ui/variants/variant_check.h"

#include <gtest/gtest.h>

#include "report/report_file.h"
#include "tests/variants/variants_fixture.h"
#include "ui/run/run.h"
#include "ui/variants/variant_files.h"

struct SmallGroup {
  VariantRanges Ranges = RangesOf(ExampleRangesBytes());
  VariantGroup Group =
      GroupOf({"Петров ПП", "Смирнова АВ", "Кузнецов ЕВ", "Алексеева ОН", "Иванов ИИ"});
  DrawnVariants Drawn = DrawVariants(Ranges, Group, 2027);
  VariantTable Table = ReadVariantTable(SourceOf(WriteVariantsFile(Ranges, Group, Drawn)));

  FormTexts FormOf(std::size_t v) const {
    return VariantForm(Ranges, Group.Names[v], Group.Group, Drawn.Choices[v]);
  }
};

// Takes the form by value because the run gets it as its own working copy: callers go on using
// their texts afterwards, as they were typed. Label25 is read only if the check fails, after the
// run.
static std::string ReportOf(FormTexts form) {
  ReportFile report;
  EXPECT_EQ(RunCalculationInMemory(form, report).End, RunEnd::ReportWritten) << form.Label25;
  return report.Bytes;
}

// The boxes where two variants differ, as the verdict names them: «L в отчете 30, в варианте 24».
static std::string Differences(const FormTexts& report, const FormTexts& variant) {
  // Compares texts, not numbers, and walks WindowOrder, since the expected message lists boxes in
  // that order. The first difference follows a space and the later ones "; ", to fit behind the
  // colon of the verdict.
  std::string text;
  for (const NumberBox& box : WindowOrder)
    if (report.Text[box.Box] != variant.Text[box.Box])
      text += (text.empty() ? " " : "; ") + std::string(box.Symbol) + " в отчете " +
              report.Text[box.Box] + ", в варианте " + variant.Text[box.Box];
  return text;
}

TEST(VariantCheck, EachVerdictOnASmallGroup) {
  const SmallGroup g;
  ASSERT_EQ(g.Table.Rows.size(), 5u);

  const VariantJudgement own = JudgeVariantReport(ReportOf(g.FormOf(0)), g.Table);
  EXPECT_EQ(own.Verdict, VariantVerdict::Own);
  EXPECT_EQ(own.Message, "свой вариант (строка 2 файла вариантов)");
  EXPECT_EQ(own.Rows, std::vector<std::size_t>{0});

  // Smirnova hands in Kuznetsov's variant under her own name.
  FormTexts neighbour = g.FormOf(2);
  neighbour.Text[1] = "Смирнова АВ";
  const VariantJudgement theirs = JudgeVariantReport(ReportOf(neighbour), g.Table);
  EXPECT_EQ(theirs.Verdict, VariantVerdict::OtherInputs);
  EXPECT_EQ(theirs.Message, "подлинный отчет, но не своего варианта (строка 3 файла вариантов):" +
                                Differences(neighbour, g.FormOf(1)) +
                                "; это вариант студента Кузнецов ЕВ гр 3ПГ311 (строка 4)");
  EXPECT_EQ(theirs.Rows, std::vector<std::size_t>{1});

  // Kuznetsov changes his span and runs again.
  FormTexts changed = g.FormOf(2);
  // 18 becomes 24, and 24 or 30 becomes 18, so the span always changes. Drawn variants differ in
  // at least two boxes, so changing one cannot produce another student's variant.
  changed.Text[9] = changed.Text[9] == "18" ? "24" : "18";
  const VariantJudgement rerun = JudgeVariantReport(ReportOf(changed), g.Table);
  EXPECT_EQ(rerun.Verdict, VariantVerdict::OtherInputs);
  EXPECT_EQ(rerun.Message,
            "подлинный отчет, но не своего варианта (строка 4 файла вариантов): L "
            "в отчете " +
                changed.Text[9] + ", в варианте " + g.FormOf(2).Text[9] +
                "; таких исходных данных нет ни в одном варианте файла");

  // Alekseeva edits a moment in her report.
  std::string tampered = ReportOf(g.FormOf(3));
  // The inner find plus 2 steps over the CR LF to the start of the first line beginning with "M ";
  // the position after its first point is a decimal digit.
  const std::size_t at = tampered.find('.', tampered.find("\r\nM ") + 2) + 1;
  // One digit replaces another, 9 turning into 0, so the report keeps its length and its lines.
  tampered[at] = tampered[at] == '9' ? '0' : char(tampered[at] + 1);
  const VariantJudgement edited = JudgeVariantReport(tampered, g.Table);
  EXPECT_EQ(edited.Verdict, VariantVerdict::NotGenuine);
  // The column depends on the drawn values, so only the text before it is fixed.
  EXPECT_TRUE(edited.Message.starts_with("отличается от расчета в строке 20, столбце "))
      << edited.Message;
  EXPECT_EQ(edited.Rows, std::vector<std::size_t>{3});

  const VariantJudgement notes = JudgeVariantReport("Отчет сдан.\r\n", g.Table);
  EXPECT_EQ(notes.Verdict, VariantVerdict::NotAReport);
  EXPECT_TRUE(notes.Message.starts_with("не отчет этой программы: ")) << notes.Message;
  EXPECT_TRUE(notes.Rows.empty());
}

TEST(VariantCheck, AReportOfNoRowOrOfTwoSaysSoAndWhoseVariantItIs) {
  const SmallGroup g;
  FormTexts stranger = g.FormOf(0);
  stranger.Text[1] = "Сидоров СС";
  const VariantJudgement none = JudgeVariantReport(ReportOf(stranger), g.Table);
  EXPECT_EQ(none.Verdict, VariantVerdict::NotInGroup);
  EXPECT_EQ(none.Message,
            "подлинный отчет, но студента «Сидоров СС» группы «3ПГ311» нет в файле "
            "вариантов; это вариант студента Петров ПП гр 3ПГ311 (строка 2)");

  // A hand-made file that names Petrov twice.
  VariantTable twice = g.Table;
  twice.Rows[1].Name = "Петров ПП";
  const VariantJudgement two = JudgeVariantReport(ReportOf(g.FormOf(0)), twice);
  EXPECT_EQ(two.Verdict, VariantVerdict::NotInGroup);
  EXPECT_EQ(two.Message,
            "подлинный отчет, но студент «Петров ПП» группы «3ПГ311» стоит в файле "
            "вариантов не один раз (строки 2, 3); это вариант студента Петров ПП гр "
            "3ПГ311 (строка 2)");
}

TEST(VariantCheck, TheSummaryRowsNameTheStudentAndTheVerdict) {
  const SmallGroup g;
  const VariantJudgement own = JudgeVariantReport(ReportOf(g.FormOf(0)), g.Table);
  std::string sheet;
  AppendSheetRow(sheet, CheckSheetHeader());
  AppendSheetRow(sheet, CheckSheetRow("a.txt", own, g.Table));
  AppendSheetRow(sheet, MissingSheetRow(g.Table.Rows[4]));
  // The line number is the one unquoted cell, and it stays filled for a student without a report,
  // whose file cell is empty.
  EXPECT_EQ(sheet,
            "\"Файл отчета\";\"Строка файла вариантов\";\"Фамилия\";\"Группа\";\"Итог\";"
            "\"Сообщение\"\r\n"
            "\"a.txt\";2;\"Петров ПП\";\"3ПГ311\";\"свой вариант\";\"свой вариант (строка 2 "
            "файла вариантов)\"\r\n"
            "\"\";6;\"Иванов ИИ\";\"3ПГ311\";\"не сдан\";\"отчет не сдан\"\r\n");
}
