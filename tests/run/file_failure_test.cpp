#include <gtest/gtest.h>

#include <string>

#include "tests/run/file_failure_fixture.h"

struct NameCase {
  std::string Name;
  std::string Group;
  std::string Message;
};

// A press with the example frame under the case's name and group.
static RunOutcome RunNamed(const NameCase& c, const std::filesystem::path& dir, FormTexts& form) {
  form = ExampleFrameTexts();
  form.Text[1] = c.Name;
  form.Text[2] = c.Group;
  return RunCalculation(form, dir);
}

static std::string FileNameOf(const NameCase& c) {
  return "Статический расчет рамы " + c.Name + " гр " + c.Group + ".txt";
}

TEST(ReportFileFailure, NamesThatCannotBeAFileInTheDirectory) {
  const std::string forbidden =
      "Файл отчета не записан: фамилия или группа содержит знак, недопустимый в имени файла "
      "(< > : \" / \\ | ? *, управляющий или невидимый символ).";
  // Too long for one name on either system: 520 bytes in UTF-8, 260 characters in UTF-16.
  std::string longName;
  for (int k = 0; k < 260; ++k) longName += "Щ";
  const NameCase cases[] = {
      {"a/b", "3ПГ311", forbidden},
      {"Петров", "../3ПГ311", forbidden},
      {"Петров\\ПП", "3ПГ311", forbidden},
      {"Петров", "3ПГ\\..\\311", forbidden},
      {std::string("Пет\0ров", 13), "3ПГ311", forbidden},
      {"Петров\nПП", "3ПГ311", forbidden},
      {"Петров", "3ПГ\r311", forbidden},
      {"Петров\tПП", "3ПГ311", forbidden},
      {"Петров\x7FПП", "3ПГ311", forbidden},
      // C1 controls, which terminals obey, and text that names no character: bytes outside
      // UTF-8, a lone lead byte, an encoded surrogate, the replacement character.
      {"Петров\u0085ПП", "3ПГ311", forbidden},
      {"Петров", "\u009b2J3ПГ311", forbidden},
      {"Петров\xff", "3ПГ311", forbidden},
      {"Петров", "3ПГ\xd0", forbidden},
      {"Петров\xed\xa0\x80", "3ПГ311", forbidden},
      {"Пет\uFFFDров", "3ПГ311", forbidden},
      // Invisible characters: a byte order mark inside the text, a zero-width space, and a
      // right-to-left override, which would show the name's end first.
      {"Пет\uFEFFров", "3ПГ311", forbidden},
      {"Петров\u200BПП", "3ПГ311", forbidden},
      {"Петров", "\u202E113ГП3", forbidden},
      {"Петров\u2066ПП\u2069", "3ПГ311", forbidden},
      // Windows allows none of these in a file name, so neither system writes them.
      {"Петров <ПП>", "3ПГ311", forbidden},
      {"Петров", "C:3ПГ311", forbidden},
      {"Петров \"ПП\"", "3ПГ311", forbidden},
      {"Петров|ПП", "3ПГ311", forbidden},
      {"Петров", "3ПГ311?", forbidden},
      {"Петров*", "3ПГ311", forbidden},
      {longName, "3ПГ311",
       "Файл отчета не записан: имя файла слишком длинное, сократите фамилию или группу."},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.Name + " / " + c.Group);
    FilledDir dir;
    FormTexts form;
    const RunOutcome outcome = RunNamed(c, dir.Dir.Path, form);
    ExpectNotWritten(outcome, form, c.Message);
    EXPECT_EQ(outcome.FileName, FileNameOf(c));
    EXPECT_EQ(SnapshotDirectory(dir.Dir.Path), dir.Before);
  }
}

// The refusal is no wider than the systems need: punctuation that file names allow stays in
// the name exactly as typed.
TEST(ReportFileFailure, PunctuationFileNamesAllowIsWrittenAsTyped) {
  const NameCase cases[] = {
      {"Петров-Водкин П.П.", "3ПГ-311", ""},
      {"О'Нил (старший) №1", "гр. 3ПГ311; 2 курс", ""},
      {"Smith & Sons, #1 [a]{b}", "=+%$@!~`^", ""},
      {" Петров ", "3ПГ311.", ""},
      {"Петров\u00a0П.П. ё", "3ПГ311 \u2116 2", ""},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.Name + " / " + c.Group);
    ScratchDirectory dir;
    FormTexts form;
    EXPECT_EQ(RunNamed(c, dir.Path, form).End, RunEnd::ReportWritten) << form.Label25;
    const auto files = SnapshotDirectory(dir.Path);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.begin()->first, FileNameOf(c));
  }
}

TEST(ReportFileFailure, MissingDirectory) {
  ScratchDirectory dir;
  FormTexts form = ExampleFrameTexts();
  const RunOutcome outcome = RunCalculation(form, dir.Path / "missing");
  ExpectNotWritten(outcome, form, "Файл отчета не записан: рабочая папка не найдена.");
  EXPECT_TRUE(SnapshotDirectory(dir.Path).empty());
}
