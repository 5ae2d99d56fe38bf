// karkas-cli --batch: a group's CSV file, one run per row, as its own process.

#include <gtest/gtest.h>

#include <algorithm>

#include <charconv>
#include <sstream>
#include <nlohmann/json.hpp>

#include "method_checks/trace_content.h"
#include "report/windows_1251.h"
#include "tests/cli/cli_process.h"
#include "ui/run/run.h"
#include "files/utf8_path.h"

using nlohmann::json;

static const std::string MissingData =
    "Расчет не выполнен, не все данные введены. Внимательно посмотрите заполяемые поля.";

// Name and group go in exactly as typed: a group with a trailing space gives a name with a space
// before ".txt", which the tests rely on.
static std::string FileOf(const std::string& name, const std::string& group) {
  return "Статический расчет рамы " + name + " гр " + group + ".txt";
}

// A full set of 17 boxes that runs to a report without a note, so each test spoils just the box it
// is about. The order matters: name is entry 0 and group entry 1, and some tests reach them by
// index.
static Boxes Student(const std::string& name, const std::string& group) {
  return {{"name", name}, {"group", group}, {"Hl", "10"},  {"Il", "8"},      {"bl", "1"},
          {"Hu", "4"},    {"Iu", "2"},      {"bu", "0.5"}, {"L", "24"},      {"Ig", "5"},
          {"qr", "10"},   {"qs", "5"},      {"Fw", "3"},   {"qw", "2 кН/м"}, {"Dmax", "100"},
          {"Dmin", "40"}, {"T", "10"}};
}

// Works on its own copy, so calls can be nested and the original reused. A key that is not among
// the boxes changes nothing and raises no error, so a misspelt key would leave the case untested.
static Boxes With(Boxes boxes, const std::string& key, const std::string& text) {
  for (auto& [k, t] : boxes)
    if (k == key) t = text;
  return boxes;
}

// One CSV line in the order of `header`; a field with a comma or a quote is quoted.
static std::string CsvLine(const std::vector<std::string>& header, const Boxes& boxes) {
  std::string line;
  // The comma depends on the column's position, not on the text so far, so an empty box, or a
  // column with no box, still takes its place: "", "8", "1" become ",8,1".
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (i > 0) line += ',';
    for (const auto& [key, text] : boxes) {
      if (key != header[i]) continue;
      if (text.find_first_of(",\"") == std::string::npos) {
        line += text;
      } else {
        line += '"';
        // Inside a quoted field each quote is doubled, so 2 "кН/м" is written as "2 ""кН/м""".
        for (char c : text) line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
      }
    }
  }
  return line;
}

static std::string HeaderLine(const std::vector<std::string>& header) {
  std::string line;
  // The separator is left out while the line is still empty, which works as long as the first
  // column has a name.
  for (const std::string& column : header) line += (line.empty() ? "" : ",") + column;
  return line;
}

// Shuffled, with the group last so that a CR left on a line would end up in a file name.
static const std::vector<std::string> Shuffled = {"T",  "Dmin", "name", "Hl",   "Il",   "bl",
                                                  "Hu", "Iu",   "bu",   "L",    "Ig",   "qr",
                                                  "qs", "Fw",   "qw",   "Dmax", "group"};

// The rows fall on these lines: 2 Петров, 3 Сидоров, 4 Иванова without Dmax, 5 Петров again, 6
// Петров without L, 7 a row of three fields, 8 blank, 9 Кузнецова. The blank line gets no message
// but still counts in the numbering, so the last row is reported as 9.
TEST(CliBatch, RunsEveryRowAndKeepsTheFirstOfTwoReportsWithOneName) {
  const Boxes petrov = Student("Петров ПП", "3ПГ311");
  // A comma in the name and doubled quotes in a box: both fields are quoted in the file. No
  // quote goes into the name, where no file name may hold it.
  const Boxes sidorov =
      With(With(Student("Сидоров, А.Б. «староста»", "3ПГ311"), "qr", "12"), "qw", "2 \"кН/м\"");
  const Boxes ivanova = With(Student("Иванова ИИ", "3ПГ311"), "Dmax", "");
  // Same name and group but another load, so its report would differ in content; the comparison
  // with petrov's report below then shows which of the two was kept.
  const Boxes petrovAgain = With(petrov, "qr", "20");
  const Boxes petrovUnfinished = With(petrov, "L", "");         // stops before any file: no clash
  const Boxes kuznetsova = Student("Кузнецова ЕВ", "3ПГ312 ");  // texts are not trimmed
  const std::string csv = "\xEF\xBB\xBF" + HeaderLine(Shuffled) + "\r\n" +
                          CsvLine(Shuffled, petrov) + "\r\n" + CsvLine(Shuffled, sidorov) + "\r\n" +
                          CsvLine(Shuffled, ivanova) + "\r\n" + CsvLine(Shuffled, petrovAgain) +
                          "\r\n" + CsvLine(Shuffled, petrovUnfinished) + "\r\n" +
                          "10,40,Кузьмин\r\n" + "\r\n" + CsvLine(Shuffled, kuznetsova) + "\r\n";
  ScratchDirectory work;
  WriteBytes(work.Path / "group.csv", csv);
  // The reports folder is made beforehand because --dir does not create one; a folder that is not
  // there ends the run, as a later test checks.
  std::filesystem::create_directory(work.Path / "reports");
  ScratchDirectory temporary;  // where the clashing rows are tried: left empty

#ifdef _WIN32
  const std::string temporaryVariable = "TMP=";  // the first that Windows looks at
#else
  const std::string temporaryVariable = "TMPDIR=";
#endif
  // The temporary directory is redirected for the child through its environment, so that whatever
  // the run leaves there can be listed afterwards.
  const CliResult r = RunCli({"--batch", "group.csv", "--dir", "reports"}, work.Path,
                             {temporaryVariable + Utf8FromPath(temporary.Path)});
  // Three rows stopped on their input, which gives 1 even though three others were written.
  EXPECT_EQ(r.Status, 1);
  // A unit in quotes is not the unit the reading leaves unread: noted, and the row still runs.
  EXPECT_EQ(r.Err, "3: В поле qw прочитано 2, остальное («\"кН/м\"») отброшено\n");
  EXPECT_TRUE(ListNames(temporary.Path).empty());
  const std::vector<std::string> expected = {
      "2: " + FileOf("Петров ПП", "3ПГ311"),
      "3: " + FileOf("Сидоров, А.Б. «староста»", "3ПГ311"),
      "4: " + MissingData,
      "4: Dmax: Нет значения",
      "5: совпадает с именем отчета строки 2, не записан: " + FileOf("Петров ПП", "3ПГ311"),
      "6: " + MissingData,
      "6: L: Нет значения",
      "7: строка не прочитана: в строке 3 поля, а в заголовке 17",
      "9: " + FileOf("Кузнецова ЕВ", "3ПГ312 "),
      "Итого: записано 3, остановлено на исходных данных 3, не записано 0, совпадений имен 1."};
  EXPECT_EQ(SplitLines(r.Out), expected);

  const std::filesystem::path reports = work.Path / "reports";
  // An exact set, so a report from a stopped row or a leftover file fails the test as surely as a
  // missing report.
  EXPECT_EQ(ListNames(reports), (std::set<std::string>{FileOf("Петров ПП", "3ПГ311"),
                                                       FileOf("Сидоров, А.Б. «староста»", "3ПГ311"),
                                                       FileOf("Кузнецова ЕВ", "3ПГ312 ")}));
  EXPECT_EQ(ReadBytes(reports / PathFromUtf8(FileOf("Петров ПП", "3ПГ311"))), ReportOfRun(petrov));
  EXPECT_EQ(ReadBytes(reports / PathFromUtf8(FileOf("Сидоров, А.Б. «староста»", "3ПГ311"))),
            ReportOfRun(sidorov));
  EXPECT_EQ(ReadBytes(reports / PathFromUtf8(FileOf("Кузнецова ЕВ", "3ПГ312 "))),
            ReportOfRun(kuznetsova));
}

// One group file and all that the tool should say about it. An empty Err means that standard error
// must be empty; otherwise the test adds the program and file prefix and the line end itself.
struct BatchCase {
  const char* Title;
  std::string Csv;
  int Status;
  std::vector<std::string> Lines;  // standard output
  std::string Err = "";            // standard error, after "karkas-cli: group.csv: "
};

// GoogleTest finds this overload by argument lookup and prints the title for a parameter; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.Title; }

class CliBatchStatus : public testing::TestWithParam<BatchCase> {};

// Runs without --dir, so reports land in the working directory beside group.csv. The expected
// directory listing is derived from the expected output lines, which ties each reported name to a
// file that exists and rules out files nobody reported.
TEST_P(CliBatchStatus, IsZeroOnlyWhenEveryRowWroteItsReport) {
  ScratchDirectory work;
  WriteBytes(work.Path / "group.csv", GetParam().Csv);
  const CliResult r = RunCli({"--batch", "group.csv"}, work.Path);
  EXPECT_EQ(r.Status, GetParam().Status) << r.Err;
  EXPECT_EQ(SplitLines(r.Out), GetParam().Lines);
  EXPECT_EQ(r.Err, GetParam().Err.empty() ? "" : "karkas-cli: group.csv: " + GetParam().Err + "\n");
  // A line such as "2: Статический расчет рамы ..." names a written report, and the text after its
  // first ": " is the file name. Messages and the count line lack that phrase and add nothing to
  // the set.
  std::set<std::string> written = {"group.csv"};
  for (const std::string& line : GetParam().Lines)
    if (line.find(": Статический расчет рамы ") != std::string::npos)
      written.insert(line.substr(line.find(": ") + 2));
  EXPECT_EQ(ListNames(work.Path), written);
}

static const std::vector<std::string> InOrder = {"name", "group", "Hl",   "Il",   "bl", "Hu",
                                                 "Iu",   "bu",    "L",    "Ig",   "qr", "qs",
                                                 "Fw",   "qw",    "Dmax", "Dmin", "T"};

// CsvLine follows the header, so a column dropped here disappears from the rows as well and the
// field counts still agree.
static std::vector<std::string> Drop(std::vector<std::string> header, const std::string& column) {
  std::erase(header, column);
  return header;
}

// Lines end in a bare LF here, while other tests put CR LF together by hand, so both line ends get
// read.
static std::string Csv(const std::vector<std::string>& header, const std::vector<Boxes>& rows) {
  std::string csv = HeaderLine(header) + "\n";
  for (const Boxes& row : rows) csv += CsvLine(header, row) + "\n";
  return csv;
}

// Replaces the first occurrence only, which for a column symbol is the one in the header. The text
// must be present: otherwise find gives npos and replace throws std::out_of_range instead of
// quietly handing back an unspoiled file.
static std::string Renamed(std::string csv, const std::string& from, const std::string& to) {
  return csv.replace(csv.find(from), from.size(), to);
}

// The closing line of a batch run, with the counters in the order written, stopped on input, not
// written, clashes. It is expected only where the rows were started, so cases ending with status 2
// have no such line.
static std::string Count(int written, int stopped, int notWritten, int clashes) {
  return "Итого: записано " + std::to_string(written) + ", остановлено на исходных данных " +
         std::to_string(stopped) + ", не записано " + std::to_string(notWritten) +
         ", совпадений имен " + std::to_string(clashes) + ".";
}

static std::string InWindows1251(const std::string& utf8) {
  std::string bytes;
  AppendWindows1251(bytes, utf8);
  return bytes;
}

// Expects text with bare LF ends, as Csv makes it; CR LF would turn into two CRs.
static std::string WithCrOnly(std::string csv) {
  std::replace(csv.begin(), csv.end(), '\n', '\r');
  return csv;
}

// The titles become test names, so they must be unique and hold only letters and digits. Cases
// with status 2 are refused as a whole file and print nothing on standard output. The NUL case
// gives its length, 7, because a std::string made from a plain literal would end at the NUL, and
// it splits the literal so that the following "0" is not taken into the octal escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliBatchStatus,
    testing::Values(
        BatchCase{"AllWritten",
                  Csv(InOrder, {Student("Петров ПП", "3ПГ311"), Student("Петров ПП", "3ПГ312")}),
                  0,
                  {"2: " + FileOf("Петров ПП", "3ПГ311"), "3: " + FileOf("Петров ПП", "3ПГ312"),
                   Count(2, 0, 0, 0)}},
        BatchCase{"MissingColumnIsAnEmptyBox",
                  Csv(Drop(InOrder, "T"), {Student("Петров ПП", "3ПГ311")}),
                  1,
                  {"2: " + MissingData, "2: T: Нет значения", Count(0, 1, 0, 0)}},
        BatchCase{"MissingNameColumnKeepsThePlaceholder",
                  Csv(Drop(InOrder, "name"), {Student("Петров ПП", "3ПГ311")}),
                  1,
                  {"2: Исправьте фамилию и инициалы на Ваши", Count(0, 1, 0, 0)}},
        BatchCase{"NulInAField",
                  Renamed(Csv(InOrder, {Student("Петров ПП", "3ПГ311")}), ",10,8,",
                          std::string(",1\0"
                                      "0,8,",
                                      7)),
                  1,
                  {"2: строка не прочитана: в поле Hl нулевой байт (NUL); строка не рассчитана",
                   Count(0, 1, 0, 0)}},
        BatchCase{"UnclosedQuote",
                  Renamed(Csv(InOrder, {Student("Петров ПП", "3ПГ311")}), "Петров ПП", "\"Петров"),
                  1,
                  {"2: строка не прочитана: кавычка в начале поля 1 не закрыта до конца строки "
                   "(поле не может занимать несколько строк)",
                   Count(0, 1, 0, 0)}},
        // Windows-1251 leaves 0x98 undefined: such a name is refused, not written with U+FFFD.
        BatchCase{"UndefinedWindows1251Byte",
                  Renamed(InWindows1251(Csv(InOrder, {Student("Петров ПП", "3ПГ311")})),
                          "\xcf\xe5\xf2\xf0\xee\xe2", "\xcf\xe5\x98"),
                  3,
                  {"2: Файл отчета не записан: фамилия или группа содержит знак, недопустимый в "
                   "имени файла (< > : \" / \\ | ? *, управляющий или невидимый символ).",
                   Count(0, 0, 1, 0)},
                  "файл не в UTF-8, прочитан в кодировке Windows-1251"},
        BatchCase{"HeaderOnly",
                  HeaderLine(InOrder) + "\r\n\r\n",
                  2,
                  {},
                  "в файле только строка заголовка, строк студентов нет"},
        BatchCase{"EmptyFile", "", 2, {}, "файл пуст: в нем нет даже строки заголовка"},
        BatchCase{"ByteOrderMarkOnly",
                  "\xEF\xBB\xBF\r\n",
                  2,
                  {},
                  "файл пуст: в нем нет даже строки заголовка"},
        BatchCase{"CarriageReturnsOnly",
                  WithCrOnly(Csv(InOrder, {Student("Петров ПП", "3ПГ311")})),
                  2,
                  {},
                  "строки файла разделены одним знаком CR (так сохраняли файлы старые программы "
                  "Mac), и весь файл читается как одна строка; сохраните его с концами строк LF "
                  "или CR LF"},
        BatchCase{"SymbolInOtherCase",
                  Renamed(Csv(InOrder, {Student("Петров ПП", "3ПГ311")}), "Dmax", "dmax"),
                  2,
                  {},
                  "в строке заголовка неизвестный столбец \"dmax\" (может быть, Dmax? строчные и "
                  "прописные буквы различаются)"},
        BatchCase{"UnknownColumn",
                  Renamed(Csv(InOrder, {Student("Петров ПП", "3ПГ311")}), "Dmax", "Пролет"),
                  2,
                  {},
                  "в строке заголовка неизвестный столбец \"Пролет\"; столбцы могут называться "
                  "так: name group Hl Il bl Hu Iu bu L Ig qr qs Fw qw Dmax Dmin T"},
        BatchCase{"DoubledColumn",
                  Renamed(Csv(InOrder, {Student("Петров ПП", "3ПГ311")}), "Dmin", "Dmax"),
                  2,
                  {},
                  "в строке заголовка столбец \"Dmax\" назван дважды"}),
    [](const auto& tested) { return std::string(tested.param.Title); });

// Three failures at different depths: a group file that is not there (status 2), one line too long
// within a readable file (status 1, the next row still runs), and a reports folder that is not
// there (status 3, no row runs).
TEST(CliBatchFiles, UnreadableFileOverlongLineAndMissingDirectory) {
  ScratchDirectory work;
  const CliResult absentFile = RunCli({"--batch", "absent.csv"}, work.Path);
  EXPECT_EQ(absentFile.Status, 2);
  EXPECT_EQ(absentFile.Out, "");
  EXPECT_EQ(absentFile.Err, "karkas-cli: absent.csv: файл не найден\n");

  // A line longer than any student's, larger than a whole group's list, is one unreadable row;
  // the rows after it are run.
  const Boxes petrov = Student("Петров ПП", "3ПГ311");
  // 17 << 20 is 17825792 bytes, far beyond the 64 KB limit named in the message. The good row
  // after it shows that reading picks up again at the next line end.
  WriteBytes(work.Path / "huge.csv", HeaderLine(InOrder) + "\n" + std::string(17 << 20, 'x') +
                                         "\n" + CsvLine(InOrder, petrov) + "\n");
  const CliResult huge = RunCli({"--batch", "huge.csv"}, work.Path);
  EXPECT_EQ(huge.Status, 1);
  EXPECT_EQ(SplitLines(huge.Out),
            (std::vector<std::string>{
                "2: строка не прочитана: строка длиннее 64 КБ: столько текста не вмещают все поля "
                "окна",
                "3: " + FileOf("Петров ПП", "3ПГ311"), Count(1, 1, 0, 0)}));
  EXPECT_EQ(huge.Err, "");
  // The huge file and its report are cleared away so that the last check can expect group.csv
  // alone.
  std::filesystem::remove(work.Path / "huge.csv");
  std::filesystem::remove(work.Path / PathFromUtf8(FileOf("Петров ПП", "3ПГ311")));

  // The folder is checked once, before any row: one message, however many rows.
  WriteBytes(work.Path / "group.csv", Csv(InOrder, {petrov, petrov, petrov}));
  // The three rows are identical, so had they been run, the output would hold a report and
  // clashes; an empty standard output shows that none was started.
  const CliResult absentDir = RunCli({"--batch", "group.csv", "--dir", "absent"}, work.Path);
  EXPECT_EQ(absentDir.Status, 3);
  EXPECT_EQ(absentDir.Out, "");
  EXPECT_EQ(absentDir.Err,
            "karkas-cli: папка для отчетов absent не найдена; ни одна строка не рассчитана\n");
  EXPECT_EQ(ListNames(work.Path), std::set<std::string>{"group.csv"});
}

// The same student as three kinds of spreadsheet save it.
static Boxes Decimal(const std::string& name) {
  // Like Student, but four boxes hold a fraction (10.5, 4.25, 0.5 and "2.5 кН/м"), so a decimal
  // comma read wrongly would change the report. Name and group are again entries 0 and 1.
  return {{"name", name}, {"group", "3ПГ311"}, {"Hl", "10.5"}, {"Il", "8"},        {"bl", "1"},
          {"Hu", "4.25"}, {"Iu", "2"},         {"bu", "0.5"},  {"L", "24"},        {"Ig", "5"},
          {"qr", "10"},   {"qs", "5"},         {"Fw", "3"},    {"qw", "2.5 кН/м"}, {"Dmax", "100"},
          {"Dmin", "40"}, {"T", "10"}};
}

// A line of `boxes` with semicolons, the numbers' points written as commas.
static std::string SemicolonLine(const std::vector<std::string>& header, const Boxes& boxes,
                                 bool decimalComma) {
  // Unlike CsvLine, this quotes nothing, and a column without a box is skipped together with its
  // separator. The texts must therefore hold no semicolon or quote, the boxes must cover the
  // header, and the first cell must not be empty.
  std::string line;
  for (const std::string& column : header)
    for (const auto& [key, text] : boxes)
      if (key == column) {
        std::string cell = text;
        // Name and group keep their points, since only numbers are written with a decimal comma;
        // "2.5 кН/м" becomes "2,5 кН/м" with its unit untouched.
        if (decimalComma && key != "name" && key != "group")
          std::replace(cell.begin(), cell.end(), '.', ',');
        line += (line.empty() ? "" : ";") + cell;
      }
  return line;
}

// Here Err is the whole of standard error, prefix and line end included, unlike the Err of
// BatchCase, because a file can draw two notes in a row.
struct FormCase {
  const char* Title;
  std::string Csv;
  std::string Err;  // what standard error says about the file
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.Title; }

class CliGroupFileForms : public testing::TestWithParam<FormCase> {};

// Each form carries the same student, so one reference serves them all: the report must match,
// byte for byte, a direct run of the texts with decimal points. Notes on the file's form go to
// standard error and leave the status at 0.
TEST_P(CliGroupFileForms, GiveTheReportOfTheTextsAsTyped) {
  ScratchDirectory work;
  WriteBytes(work.Path / "group.csv", GetParam().Csv);
  const CliResult r = RunCli({"--batch", "group.csv"}, work.Path);
  const std::string file = FileOf("Петров ПП", "3ПГ311");
  EXPECT_EQ(r.Status, 0) << r.Out << r.Err;
  EXPECT_EQ(r.Err, GetParam().Err);
  EXPECT_EQ(SplitLines(r.Out), (std::vector<std::string>{"2: " + file, Count(1, 0, 0, 0)}));
  EXPECT_EQ(ReadBytes(work.Path / PathFromUtf8(file)), ReportOfRun(Decimal("Петров ПП")));
}

static const std::string TakenAs1251 =
    "karkas-cli: group.csv: файл не в UTF-8, прочитан в кодировке Windows-1251\n";
// Expected only where a comma really stood in a number: the semicolon file whose numbers have
// points draws no note.
static const std::string CommaAsPoint =
    "karkas-cli: group.csv: поля разделены точкой с запятой, и запятая в числах читается как "
    "десятичная точка (\"12,5\" - это 12.5)\n";

static std::string SemicolonHeader(const std::vector<std::string>& header) {
  std::string line;
  for (const std::string& column : header) line += (line.empty() ? "" : ";") + column;
  return line;
}

// What a spreadsheet saves as "Unicode text": UTF-16 with its mark, tabs between the fields.
static std::string UnicodeText(const std::vector<std::string>& header, const Boxes& boxes) {
  // Built as a semicolon file first and then switched to tabs as a whole, which works because no
  // cell holds a semicolon of its own.
  std::string utf8 = SemicolonHeader(header) + "\r\n" + SemicolonLine(header, boxes, true) + "\r\n";
  std::replace(utf8.begin(), utf8.end(), ';', '\t');
  // The mark FF FE announces little-endian order, so the low byte of each character has to come
  // first below.
  std::string bytes = "\xFF\xFE";
  // DecodeUtf8 gives the number of bytes it took, and cutting them off moves the loop forward; the
  // view refers to utf8, which stays unchanged meanwhile.
  for (std::string_view rest = utf8; !rest.empty();) {
    char32_t c = 0;
    rest.remove_prefix(DecodeUtf8(rest, c));
    // Two bytes per character and no surrogate pairs, so this holds for characters up to U+FFFF.
    // П, U+041F, becomes 1F 04, and the letter T becomes 54 00; the braced list keeps that zero
    // byte, where a C string would end at it.
    bytes += {char(c & 0xFF), char(c >> 8)};
  }
  return bytes;
}

// When a file is both in Windows-1251 and written with decimal commas, the note on the encoding
// comes first, so the order in which the two constants are joined matters.
INSTANTIATE_TEST_SUITE_P(
    Forms, CliGroupFileForms,
    testing::Values(
        FormCase{"Utf8Commas", Csv(Shuffled, {Decimal("Петров ПП")}), ""},
        FormCase{"Utf8BomSemicolonsDecimalComma",
                 "\xEF\xBB\xBF" + SemicolonHeader(Shuffled) + "\r\n" +
                     SemicolonLine(Shuffled, Decimal("Петров ПП"), true) + "\r\n",
                 CommaAsPoint},
        // A spreadsheet's empty row is a line of separators only: skipped like a blank line.
        FormCase{"Windows1251SemicolonsDecimalComma",
                 InWindows1251(SemicolonHeader(InOrder) + "\r\n" +
                               SemicolonLine(InOrder, Decimal("Петров ПП"), true) +
                               "\r\n;;;;;;;;;;;;;;;;\r\n"),
                 TakenAs1251 + CommaAsPoint},
        FormCase{"Windows1251Commas", InWindows1251(Csv(InOrder, {Decimal("Петров ПП")})),
                 TakenAs1251},
        FormCase{"UnicodeTextOfASpreadsheet", UnicodeText(Shuffled, Decimal("Петров ПП")),
                 "karkas-cli: group.csv: поля разделены знаком табуляции, и запятая в числах "
                 "читается как десятичная точка (\"12,5\" - это 12.5)\n"},
        FormCase{"SemicolonsWithPoints",
                 SemicolonHeader(InOrder) + "\n" +
                     SemicolonLine(InOrder, Decimal("Петров ПП"), false) + "\n",
                 ""}),
    [](const auto& tested) { return std::string(tested.param.Title); });

// Only a comma between digits of a number column is the decimal point; in a comma file, and
// in a name or a group, a comma is the text's own and the run reads it as typed.
TEST(CliGroupFileForms, DecimalCommaOnlyInTheNumbersOfASemicolonFile) {
  ScratchDirectory work;
  Boxes commaGroup = Decimal("Петров ПП");
  // Entry 1 is the group. A comma between two digits is just what would be converted in a number
  // column, so "3,1" surviving in the file name shows that the column decides.
  commaGroup[1].second = "3,1";
  WriteBytes(work.Path / "semicolons.csv",
             SemicolonHeader(InOrder) + "\n" + SemicolonLine(InOrder, commaGroup, true) + "\n");
  const CliResult semicolons = RunCli({"--batch", "semicolons.csv"}, work.Path);
  EXPECT_EQ(semicolons.Status, 0) << semicolons.Out;
  EXPECT_EQ(ReadBytes(work.Path / PathFromUtf8(FileOf("Петров ПП", "3,1"))),
            ReportOfRun(commaGroup));

  Boxes typedComma = Decimal("Сидоров СС");
  // "0,5" holds the separator of this file, so Csv puts it in quotes and it arrives as one field.
  for (auto& [key, text] : typedComma)
    if (key == "bu") text = "0,5";
  WriteBytes(work.Path / "commas.csv", Csv(InOrder, {typedComma}));
  const CliResult commas = RunCli({"--batch", "commas.csv"}, work.Path);
  FormTexts form = FormFor(typedComma);
  ScratchDirectory reference;
  // What a typed "0,5" leads to is not fixed here: a direct run decides, and the batch must agree
  // with it. The run gets a directory of its own so that its report cannot mix with the batch's
  // files.
  const RunOutcome outcome = RunCalculation(form, reference.Path);
  // No note on a decimal comma, since none was converted in a comma file.
  EXPECT_EQ(commas.Err, "");
  // Stops the test before the first line is taken from an empty list.
  ASSERT_FALSE(SplitLines(commas.Out).empty());
  EXPECT_EQ(SplitLines(commas.Out)[0],
            "2: " + (outcome.End == RunEnd::ReportWritten ? outcome.FileName : form.Label25));
}

TEST(CliBatchJson, OneReadableObjectPerRowThenTheCount) {
  const Boxes petrov = Student("Петров ПП", "3ПГ311");
  const Boxes slash = Student("Сидоров/СС", "3ПГ311");
  const Boxes notUtf8 = Student("Сидоров\xff", "3ПГ311");
  // With a byte order mark the file is UTF-8: the run refuses the name with a slash, and the
  // line with a stray byte is not read at all.
  const std::string csv = "\xEF\xBB\xBF" +
                          Csv(InOrder, {petrov, With(petrov, "Dmax", ""), petrov, slash, notUtf8}) +
                          "1,2\n";
  ScratchDirectory work;
  WriteBytes(work.Path / "group.csv", csv);
  const CliResult r = RunCli({"--batch", "group.csv", "--json"}, work.Path);
  // Rows stopped on input would give 1, but one report that could not be written raises the status
  // to 3.
  EXPECT_EQ(r.Status, 3);
  EXPECT_EQ(r.Err, "");
  EXPECT_NE(r.Out.find("Петров ПП"), std::string::npos);  // Cyrillic as characters
  EXPECT_EQ(r.Out.find("\\u"), std::string::npos);
  const std::vector<std::string> lines = SplitLines(r.Out);
  // Six rows and the summary object; fatal, because the checks below index the rows directly.
  ASSERT_EQ(lines.size(), 7u) << r.Out;
  std::vector<json> rows;
  for (const std::string& line : lines) {
    // accept only tests the syntax, so a broken line is shown as a test failure rather than as an
    // exception from parse.
    ASSERT_TRUE(json::accept(line)) << line;
    rows.push_back(json::parse(line));
  }
  const std::string file = FileOf("Петров ПП", "3ПГ311");
  EXPECT_EQ(rows[0].at("line"), 2);
  EXPECT_EQ(rows[0].at("outcome"), "written");
  EXPECT_EQ(rows[0].at("file"), file);
  EXPECT_EQ(rows[0].at("written"), true);
  EXPECT_EQ(rows[0].at("cases").size(), 5u);
  EXPECT_EQ(rows[1].at("outcome"), "stopped_on_input");
  EXPECT_EQ(rows[1].at("changed"), json({{"Dmax", "Нет значения"}}));
  EXPECT_EQ(rows[2].at("outcome"), "clash");
  EXPECT_EQ(rows[2].at("clash_with_line"), 2);
  EXPECT_EQ(rows[2].at("written"), false);
  EXPECT_EQ(rows[3].at("outcome"), "not_written");
  // The name the report would have had is given although no such file was written; "outcome" tells
  // the two apart.
  EXPECT_EQ(rows[3].at("file"), "Статический расчет рамы Сидоров/СС гр 3ПГ311.txt");
  EXPECT_EQ(rows[4].at("line"), 6);
  EXPECT_EQ(rows[4].at("outcome"), "unreadable");
  // Bytes are counted from 1: the seven letters of Сидоров take two bytes each in UTF-8, 14 in
  // all, so the stray one is byte 15.
  EXPECT_EQ(rows[4].at("caption"),
            "строка не прочитана: байт 15 строки не образует знака UTF-8, в которой записан файл; "
            "сохраните весь файл в одной кодировке");
  EXPECT_EQ(rows[5].at("line"), 7);
  EXPECT_EQ(rows[5].at("outcome"), "unreadable");
  EXPECT_EQ(rows[6],
            json({{"summary",
                   {{"written", 1}, {"stopped_on_input", 3}, {"not_written", 1}, {"clash", 1}}}}));
}

// The summary's cells: split at the semicolons outside quotes, quotes taken off.
static std::vector<std::string> SheetCells(const std::string& line) {
  // Starts with one empty cell, so an empty line gives one cell and n separators give n + 1.
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The doubled quote has to be tested before the single one, or it would close and reopen the
    // field and be lost. For example, "a;""b""" gives the single cell a;"b".
    if (line[i] == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      cells.back() += '"';
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == ';' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += line[i];
    }
  }
  return cells;
}

static std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Turns a decimal comma back into a point, then requires from_chars to use up the whole cell, so a
// trailing space or unit fails the check. The failure is not fatal: the function still returns
// what it has, 0 if nothing was read.
static double SheetNumber(std::string cell) {
  std::replace(cell.begin(), cell.end(), ',', '.');
  double value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  EXPECT_TRUE(error == std::errc() && end == cell.data() + cell.size()) << cell;
  return value;
}

// Four rows with four different ends: written, stopped, clash, and written with notes. Numbers are
// checked twice: as text against the report and the trace, and as values against the solution of a
// direct run. The stopped and clashing rows have just the seven leading cells and no numbers.
TEST(CliBatchSummary, OneRowPerStudentWithTheRedundantsAndMomentsOfAWrittenReport) {
  const Boxes petrov = Student("Петров ПП", "3ПГ311");
  // A spreadsheet must not compute a name; this student's slips are noted.
  const Boxes formula = With(With(Student("=1+1", "3ПГ311"), "bu", "2"), "L", "24 4");
  ScratchDirectory work;
  std::filesystem::create_directory(work.Path / "reports");
  WriteBytes(work.Path / "group.csv",
             Csv(InOrder, {petrov, With(With(petrov, "qs", "0"), "T", ""), petrov, formula}));
  const CliResult r =
      RunCli({"--batch", "group.csv", "--dir", "reports", "--summary", "summary.csv"}, work.Path);
  EXPECT_EQ(r.Status, 1) << r.Err;
  const std::string unread = "В поле L прочитано 24, остальное («4») отброшено";
  const std::string wider = "Верхняя часть колонны шире нижней: bu = 2 м, bl = 1 м";
  // Both notes carry the row's line number, 5, and the summary later repeats them in the same
  // order in a single cell.
  EXPECT_EQ(r.Err, "5: " + unread + "\n5: " + wider + "\n");

  const std::string sheet = ReadBytes(work.Path / "summary.csv");
  // Fatal, because the three bytes of the mark are cut off next and the first header cell would be
  // wrong if they were something else.
  ASSERT_TRUE(sheet.starts_with("\xEF\xBB\xBF")) << "UTF-8 with a byte order mark";
  std::vector<std::string> lines = SplitCrLfLines(sheet.substr(3));
  // The header, four rows and the empty piece after the last CR LF: every line is terminated, and
  // no count line follows the rows.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines.back(), "");
  const std::vector<std::string> header = SheetCells(lines[0]);
  // Seven describing columns, then 3 redundants and 8 moments for each of five load cases: 7 + 5 *
  // 11 = 62. X1 of the first case is therefore at index 7 and its M1 at 7 + 3 = 10.
  ASSERT_EQ(header.size(), 7u + 5 * 11);
  EXPECT_EQ(std::vector<std::string>(header.begin(), header.begin() + 7),
            (std::vector<std::string>{"Строка файла", "Фамилия", "Группа", "Итог", "Сообщение",
                                      "Файл отчета", "Замечания"}));
  EXPECT_EQ(header[7], "Собственный вес X1");
  EXPECT_EQ(header[10], "Собственный вес M1");
  EXPECT_EQ(header.back(), "Крановая горизонтальная M8");

  FormTexts form = FormFor(petrov);
  ScratchDirectory reference;
  const RunOutcome outcome = RunCalculation(form, reference.Path);
  const std::vector<std::string> written = SheetCells(lines[1]);
  ASSERT_EQ(written.size(), header.size());
  EXPECT_EQ(written[0], "2");
  EXPECT_EQ(std::vector<std::string>(written.begin() + 1, written.begin() + 7),
            (std::vector<std::string>{"Петров ПП", "3ПГ311", "записан", "",
                                      FileOf("Петров ПП", "3ПГ311"), ""}));
  // The moments as the report written for the row prints them (its rows "M", three decimals),
  // X1..X3 as its trace does ("X1 = ..."), with a decimal comma.
  const std::string report = DecodeWindows1251(
      ReadBytes(work.Path / "reports" / PathFromUtf8(FileOf("Петров ПП", "3ПГ311"))));
  const std::string trace = DecodeWindows1251(RenderTrace(outcome.Input, outcome.Solution, ""));
  std::vector<std::string> moments, redundants;
  // The space after M keeps out other rows that begin with the same letter; substr(1) drops the
  // label and leaves only the numbers.
  for (const std::string& line : SplitCrLfLines(report))
    if (line.starts_with("M "))
      for (const std::string& word : SplitWords(line.substr(1))) moments.push_back(word);
  // " = " at index 2 admits a label of two characters only, as in "X1 = 12.3", and the value then
  // starts at index 5.
  for (const std::string& line : SplitCrLfLines(trace))
    if (line.starts_with("X") && line.find(" = ") == 2) redundants.push_back(line.substr(5));
  // Both counts are fatal checks, since the loops below compute indexes into these lists; a
  // changed report layout stops the test here.
  ASSERT_EQ(moments.size(), 5 * 8u);
  ASSERT_EQ(redundants.size(), 5 * 3u);
  std::size_t cell = 7;
  // The lists are flat, case after case: X2 of the third case is redundants[3 * 2 + 1]. The cell
  // index runs straight on, three redundants and then eight moments per case, matching the header.
  for (std::size_t c = 0; c < outcome.Solution.Cases.size(); ++c) {
    for (int i = 0; i < 3; ++i) {
      std::string x = redundants[3 * c + i];
      // Takes off the padding at the end of the trace line; with nothing but spaces, npos + 1 is 0
      // and the text becomes empty.
      x.erase(x.find_last_not_of(' ') + 1);
      std::replace(x.begin(), x.end(), '.', ',');
      EXPECT_EQ(written[cell++], x);
    }
    for (int k = 0; k < 8; ++k) {
      std::string m = moments[8 * c + k];
      std::replace(m.begin(), m.end(), '.', ',');
      EXPECT_EQ(written[cell++], m);
      // M is indexed from 1, hence k + 1, and cell has already moved on, hence cell - 1. The
      // tolerance 0.0005 is half a unit of the third decimal, the most that rounding can shift a
      // printed value.
      EXPECT_NEAR(SheetNumber(written[cell - 1]), outcome.Solution.Cases[c].Forces.M[k + 1],
                  0.0005);
    }
  }
  // A qs of "0" is listed as having no value, just like the empty T, and both go into one message.
  EXPECT_EQ(SheetCells(lines[2]),
            (std::vector<std::string>{"3", "Петров ПП", "3ПГ311", "остановлен на исходных данных",
                                      MissingData + " Нет значения: qs, T", "", ""}));
  // A clash wrote nothing: its message names the report it would have been, no file column.
  const std::vector<std::string> clash = SheetCells(lines[3]);
  ASSERT_EQ(clash.size(), 7u);
  EXPECT_EQ(clash[3], "совпадение имен");
  EXPECT_EQ(clash[4],
            "совпадает с именем отчета строки 2, не записан: " + FileOf("Петров ПП", "3ПГ311"));
  EXPECT_EQ(clash[5], "");
  const std::vector<std::string> noted = SheetCells(lines[4]);
  ASSERT_EQ(noted.size(), header.size());
  // The apostrophe in front makes a spreadsheet take the cell as text and not as a formula.
  EXPECT_EQ(noted[1], "'=1+1");
  EXPECT_EQ(noted[3], "записан");
  // The notes are joined by "; ", which contains the sheet's own separator, so this also checks
  // that such a cell is quoted.
  EXPECT_EQ(noted[6], unread + "; " + wider);
}

TEST(CliBatchSummary, NotWrittenOverTheGroupFileNorIntoAMissingFolder) {
  ScratchDirectory work;
  const std::string csv = Csv(InOrder, {Student("Петров ПП", "3ПГ311")});
  WriteBytes(work.Path / "group.csv", csv);
  // The same file under another spelling: the two paths have to be compared as files, not as
  // strings. The refusal comes before any row, since no report appears and the group file keeps
  // its bytes.
  const CliResult same = RunCli({"--batch", "group.csv", "--summary", "./group.csv"}, work.Path);
  EXPECT_EQ(same.Status, 2);
  EXPECT_EQ(ReadBytes(work.Path / "group.csv"), csv);
  EXPECT_EQ(ListNames(work.Path), std::set<std::string>{"group.csv"});

  const CliResult missing =
      RunCli({"--batch", "group.csv", "--summary", "absent/summary.csv"}, work.Path);
  EXPECT_EQ(missing.Status, 3);
  EXPECT_EQ(missing.Err,
            "karkas-cli: Файл сводки absent/summary.csv не записан: папка сводки не найдена.\n");
  // Unlike a reports folder that is not there, a missing summary folder does not stop the rows:
  // the report is on disk although the status is 3.
  EXPECT_EQ(ListNames(work.Path),
            (std::set<std::string>{"group.csv", FileOf("Петров ПП", "3ПГ311")}));
}

// In one log of both streams (`>log 2>&1`) the message about the summary stands where it was
// said, after the rows and the count that standard output printed before it.
TEST(CliBatchSummary, MessageComesAfterTheRowsInOneLogOfBothStreams) {
  ScratchDirectory work;
  WriteBytes(work.Path / "group.csv", Csv(InOrder, {Student("Петров ПП", "3ПГ311")}));
  // With the streams joined, Out holds both in the order they arrived. If standard output were
  // still buffered when the message went out, the message would land ahead of the rows.
  const CliResult r = RunCli({"--batch", "group.csv", "--summary", "absent/summary.csv"}, work.Path,
                             {}, CliStreams::Together);
  EXPECT_EQ(r.Status, 3);
  EXPECT_EQ(SplitLines(r.Out),
            (std::vector<std::string>{
                "2: " + FileOf("Петров ПП", "3ПГ311"),
                "Итого: записано 1, остановлено на исходных данных 0, не записано 0, совпадений "
                "имен 0.",
                "karkas-cli: Файл сводки absent/summary.csv не записан: папка сводки не "
                "найдена."}));
}

// The group file of the examples is a group of the course: every report written, no note.
TEST(CliBatchNotes, NoneOnTheExampleGroup) {
  ScratchDirectory work;
  // The path of the example comes from the build as UTF-8; working on a copy keeps the reports out
  // of the example's own folder.
  WriteBytes(work.Path / "group.csv", ReadBytes(PathFromUtf8(KARKAS_GROUP_EXAMPLE)));
  const CliResult r = RunCli({"--batch", "group.csv", "--json"}, work.Path);
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  const std::vector<std::string> lines = SplitLines(r.Out);
  ASSERT_GE(lines.size(), 2u);
  // Stops one short of the end, because the last line is the count and has neither an outcome nor
  // notes. The size check above makes sure that at least one row is looked at.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const nlohmann::json row = nlohmann::json::parse(lines[i]);
    EXPECT_EQ(row.at("outcome"), "written") << lines[i];
    EXPECT_EQ(row.at("notes"), nlohmann::json::array()) << lines[i];
  }
}

// A group file in UTF-8 with one byte that is not (at the start, in the middle, at the end, or
// the file cut inside a letter): every other row's report has its name as typed, never one read
// in Windows-1251, and the row with the byte is refused by its line.
TEST(CliBatchEncoding, OneBadByteRefusesItsRowAndNoReportGetsAGarbledName) {
  // The files carry no byte order mark, so the tool has to settle on UTF-8 from the contents
  // although one byte does not fit. Falling back to Windows-1251 would turn each Cyrillic letter
  // of the good rows into two wrong ones.
  const std::vector<Boxes> students = {Student("Петров ПП", "3ПГ311"),
                                       Student("Сидоров СС", "3ПГ311"),
                                       Student("Иванова ИИ", "3ПГ311")};
  const std::string csv = Csv(InOrder, students);
  struct Spoiled {
    const char* Title;
    std::string Bytes;
    unsigned Line;  // the row refused
  };
  // Two bytes past the start of Сидоров is the first byte of its second letter. Putting E0 there
  // announces a three-byte character that the following bytes do not complete.
  const std::size_t middle = csv.find("Сидоров") + 2;
  const Spoiled files[] = {
      {"AtTheStart", Renamed(csv, "Петров", "\xFFПетров"), 2},
      {"InTheMiddle", csv.substr(0, middle) + "\xE0" + csv.substr(middle + 1), 3},
      {"AtTheEnd", csv.substr(0, csv.size() - 1) + "\x98\n", 4},
      {"CutInsideALetter", csv + "Кузн\xD0", 5},
  };
  for (const Spoiled& f : files) {
    SCOPED_TRACE(f.Title);
    ScratchDirectory work;
    WriteBytes(work.Path / "group.csv", f.Bytes);
    std::filesystem::create_directory(work.Path / "reports");
    const CliResult run = RunCli({"--batch", "group.csv", "--dir", "reports"}, work.Path);
    EXPECT_EQ(run.Err, "") << "no word of Windows-1251";
    EXPECT_EQ(run.Status, 1);
    std::set<std::string> expected;
    // Student k stands on line k + 2, after the header; the row refused is the only one without a
    // report.
    for (unsigned k = 0; k < students.size(); ++k)
      if (k + 2 != f.Line) expected.insert(FileOf(students[k][0].second, "3ПГ311"));
    EXPECT_EQ(ListNames(work.Path / "reports"), expected);
    // Only the start of the message is compared, as the byte's position differs from file to file.
    bool refusedNamed = false;
    for (const std::string& line : SplitLines(run.Out))
      refusedNamed =
          refusedNamed || line.starts_with(std::to_string(f.Line) + ": строка не прочитана: байт ");
    EXPECT_TRUE(refusedNamed) << run.Out;
  }
}

// What a refused row holds (an ESC, a BEL) reaches the summary written out, and so does a group
// file's name echoed on standard error.
TEST(CliBatchSummary, HoldsNoRawControlCharacter) {
  ScratchDirectory work;
  // Csv leaves the control characters unquoted and as they are, so the tool receives the raw
  // bytes. The semicolon in the second group also needs quoting in the sheet, though not in this
  // comma file.
  WriteBytes(work.Path / "group.csv", Csv(InOrder, {Student("Петров\x1b[2J\x07", "3ПГ311"),
                                                    Student("Сидоров", "3\x1b]0;x")}));
  const CliResult r = RunCli({"--batch", "group.csv", "--summary", "summary.csv"}, work.Path);
  // The characters are not allowed in a file name, so the rows end as not written, which gives 3,
  // and still get their lines in the summary.
  EXPECT_EQ(r.Status, 3);
  const std::string sheet = ReadBytes(work.Path / "summary.csv");
  EXPECT_EQ(sheet.find('\x1b'), std::string::npos);
  EXPECT_EQ(sheet.find('\x07'), std::string::npos);
  const std::vector<std::string> lines = SplitCrLfLines(sheet.substr(3));
  ASSERT_GE(lines.size(), 3u);
  // Cell 1 is the name and cell 2 the group. The expected text is a visible backslash, x and two
  // digits in place of each control character.
  EXPECT_EQ(SheetCells(lines[1])[1], "Петров\\x1b[2J\\x07");
  EXPECT_EQ(SheetCells(lines[2])[2], "3\\x1b]0;x");

  // Not found, or on Windows a name no file there may have: either way said with the ESC
  // written out.
  const CliResult missing = RunCli({"--batch", "no\x1b[2J.csv"}, work.Path);
  EXPECT_EQ(missing.Status, 2);
  EXPECT_TRUE(missing.Err.starts_with("karkas-cli: no\\x1b[2J.csv: ")) << missing.Err;
  EXPECT_EQ(missing.Err.find('\x1b'), std::string::npos);
}

#ifdef _WIN32
// Windows' device names stand in every folder: the null device takes the summary as it is, a
// port is not written to; neither becomes a file.
TEST(CliBatchSummary, IntoWindowsDevicesIsWrittenOrRefusedNeverAFile) {
  // A device name with an extension, COM7.csv, is still taken for the port. The student's report
  // is written in both runs, so the refusal concerns the summary alone, and the final listing
  // shows no file called NUL or COM7.csv.
  ScratchDirectory work;
  WriteBytes(work.Path / "group.csv", Csv(InOrder, {Student("Петров ПП", "3ПГ311")}));
  const CliResult null = RunCli({"--batch", "group.csv", "--summary", "NUL"}, work.Path);
  EXPECT_EQ(null.Status, 0) << null.Err;
  EXPECT_EQ(null.Err, "");
  const CliResult port = RunCli({"--batch", "group.csv", "--summary", "COM7.csv"}, work.Path);
  EXPECT_EQ(port.Status, 3);
  EXPECT_EQ(port.Err,
            "karkas-cli: Файл сводки COM7.csv не записан: на месте файла стоит "
            "устройство или сокет, а не файл; программа не пишет в него и не заменяет "
            "его.\n");
  EXPECT_EQ(ListNames(work.Path),
            (std::set<std::string>{"group.csv", FileOf("Петров ПП", "3ПГ311")}));
}
#endif
