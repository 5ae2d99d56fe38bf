// karkas-cli --check on reports it wrote, changed by hand, re-encoded, and on other files.

#include <gtest/gtest.h>

#include "report/windows_1251.h"
#include "tests/cli/cli_process.h"
#include "tests/support/example_frame.h"
#include "files/utf8_path.h"

// Compares karkas-cli --check with reports whose state is known in advance. WriteReport has the
// program produce a genuine report, and the first test derives damaged copies from its bytes: a
// changed digit, a dropped line, another encoding, other line ends, control characters. Expected
// messages are built from the same offsets that made the damage, so they follow the report if its
// numbers change. The copies must be on disk before the folder is listed, because that listing is
// compared again at the end. A Windows-only test covers reserved device names.
static const std::string PetrovFile = "Статический расчет рамы Петров ПП гр 3ПГ311.txt";

// The example student, written by karkas-cli itself.
static std::string WriteReport(const std::filesystem::path& dir) {
  Boxes boxes = {{"name", "Петров ПП"}, {"group", "3ПГ311"}};
  const FormTexts form = ExampleFrameTexts();
  for (const NumberBox& b : NumberBoxes) boxes.emplace_back(b.Symbol, form.Text[b.Box]);
  // This cannot be an ASSERT: GoogleTest's fatal assertions return without a value, and this
  // function has to return a string.
  EXPECT_EQ(RunCli(OptionsFor(boxes), dir).Status, 0);
  // These are raw Windows-1251 bytes, one per character, so byte offsets into them can serve as
  // columns.
  return ReadBytes(dir / PathFromUtf8(PetrovFile));
}

TEST(CliCheck, OneLinePerFileAndTheGravestStatus) {
  ScratchDirectory work;
  const std::string report = WriteReport(work.Path);
  std::vector<std::string> lines = SplitCrLfLines(report);

  std::string digit = report;
  // Adding 2 steps over the CR LF, so m is the offset of the letter M itself.
  const std::size_t m = digit.find("\r\nM ") + 2;  // line 20, the first M row
  const std::size_t at = digit.find('.', m) + 1;
  // A 9 becomes 0 and any other digit goes up by one, as 4 to 5, so exactly one byte differs and
  // the later offsets stay put.
  digit[at] = digit[at] == '9' ? '0' : char(digit[at] + 1);
  WriteBytes(work.Path / "digit.txt", digit);

  std::string removed;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (i != 20) removed += lines[i] + "\r\n";
  WriteBytes(work.Path / "removed.txt", removed);
  WriteBytes(work.Path / "utf8.txt", DecodeWindows1251(report));
  WriteBytes(work.Path / "notes.txt", "Отчет сдан.\r\n");
  std::string controls = report;
  // Ten bytes take the place of one digit, and the first of them falls in the column where
  // digit.txt differs too.
  controls.replace(at, 1, "\x1b]0;x\x07\x1b[2J");
  WriteBytes(work.Path / "controls.txt", controls);
  std::string inLf;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) inLf += lines[i] + "\n";
  WriteBytes(work.Path / "lf.txt", inLf);
  std::string lfDigit;
  for (const std::string& line : SplitCrLfLines(digit)) lfDigit += line + "\n";
  // The loop above also visits the empty last element and so adds one LF too many, which is cut
  // off here.
  WriteBytes(work.Path / "lf-digit.txt", lfDigit.substr(0, lfDigit.size() - 1));

  const auto checked = [&](std::vector<std::string> files) {
    files.insert(files.begin(), "--check");
    return RunCli(files, work.Path);
  };
  const std::set<std::string> before = ListNames(work.Path);

  const CliResult same = checked({PetrovFile});
  EXPECT_EQ(same.Status, 0);
  EXPECT_EQ(same.Out, PetrovFile + ": совпадает с расчетом\n");
  EXPECT_EQ(same.Err, "");

  const std::string lineOf20 = DecodeWindows1251(lines[19]);
  const CliResult r = checked(
      {PetrovFile, "digit.txt", "removed.txt", "utf8.txt", "notes.txt", "lf.txt", "lf-digit.txt"});
  EXPECT_EQ(r.Status, 1);
  const std::vector<std::string> expected = {
      PetrovFile + ": совпадает с расчетом",
      "digit.txt: отличается от расчета в строке 20, столбце " + std::to_string(at - m + 1) +
          ": в файле «" + DecodeWindows1251(SplitCrLfLines(digit)[19]) + "», по расчету «" +
          lineOf20 + "»",
      "removed.txt: отличается от расчета в строке 21, столбце 1: в файле «" +
          DecodeWindows1251(lines[21]) + "», по расчету «" + DecodeWindows1251(lines[20]) + "»",
      "utf8.txt: не отчет этой программы: файл в кодировке UTF-8, а программа пишет отчет в "
      "Windows-1251: его пересохранили в другой кодировке",
      "notes.txt: не отчет этой программы: файл в кодировке UTF-8, и в нем нет ни одной строки "
      "отчета",
      "lf.txt: концы строк изменены: строки кончаются LF, а не CR LF; в остальном совпадает с "
      "расчетом",
      "lf-digit.txt: концы строк изменены: строки кончаются LF, а не CR LF; отличается от "
      "расчета в строке 20, столбце " +
          std::to_string(at - m + 1) + ": в файле «" +
          DecodeWindows1251(SplitCrLfLines(digit)[19]) + "», по расчету «" + lineOf20 + "»"};
  EXPECT_EQ(SplitLines(r.Out), expected);

  // Terminal controls in a handed-in line are shown as they are written, never obeyed.
  const CliResult shown = checked({"controls.txt"});
  EXPECT_EQ(shown.Status, 1);
  // The offset at - m was counted in Windows-1251 bytes but cuts the decoded line here, which fits
  // only while the text up to the digit is ASCII.
  EXPECT_EQ(shown.Out, "controls.txt: отличается от расчета в строке 20, столбце " +
                           std::to_string(at - m + 1) + ": в файле «" + lineOf20.substr(0, at - m) +
                           "\\x1b]0;x\\x07\\x1b[2J" + lineOf20.substr(at - m + 1) +
                           "», по расчету «" + lineOf20 + "»\n");

  // The unreadable files' status 3 outranks the 1 that digit.txt brings, whatever their order.
  const CliResult unreadable = checked({"absent.txt", "digit.txt", "."});
  EXPECT_EQ(unreadable.Status, 3);
  EXPECT_EQ(SplitLines(unreadable.Out)[0], "absent.txt: не прочитан: файл не найден");
  EXPECT_EQ(SplitLines(unreadable.Out)[2], ".: не прочитан: это папка, а не файл");
  EXPECT_EQ(ListNames(work.Path), before);  // the check writes nothing
}

#ifdef _WIN32
// Such names are devices in every folder of Windows: the console, a port, a printer.
TEST(CliCheck, RefusesWindowsDeviceNames) {
  ScratchDirectory work;
  // Lower case, an extension, a space before it or a folder in front does not turn a device name
  // into a file name.
  const CliResult r = RunCli({"--check", "CON", "aux.txt", "com1", "sub\\NUL .txt"}, work.Path);
  EXPECT_EQ(r.Status, 3);
  const std::string device = ": не прочитан: это имя устройства Windows, а не файла";
  EXPECT_EQ(SplitLines(r.Out),
            (std::vector<std::string>{"CON" + device, "aux.txt" + device, "com1" + device,
                                      "sub\\NUL .txt" + device}));
  const CliResult batch = RunCli({"--batch", "LPT1.csv"}, work.Path);
  EXPECT_EQ(batch.Status, 2);
  EXPECT_EQ(batch.Err, "karkas-cli: LPT1.csv: это имя устройства Windows, а не файла\n");
}
#endif
