// karkas-cli --batch: a group's CSV file, one run per row, as its own process.

#include <gtest/gtest.h>

#include "tests/cli/cli_process.h"
#include "ui/run/run.h"

static const std::string MissingData =
    "Расчет не выполнен, не все данные введены. Внимательно посмотрите заполяемые поля.";

static std::string FileOf(const std::string& name, const std::string& group) {
  return "Статический расчет рамы " + name + " гр " + group + ".txt";
}

static Boxes Student(const std::string& name, const std::string& group) {
  return {{"name", name}, {"group", group}, {"Hl", "10"},  {"Il", "8"},      {"bl", "1"},
          {"Hu", "4"},    {"Iu", "2"},      {"bu", "0.5"}, {"L", "24"},      {"Ig", "5"},
          {"qr", "10"},   {"qs", "5"},      {"Fw", "3"},   {"qw", "2 кН/м"}, {"Dmax", "100"},
          {"Dmin", "40"}, {"T", "10"}};
}

static Boxes With(Boxes boxes, const std::string& key, const std::string& text) {
  for (auto& [k, t] : boxes)
    if (k == key) t = text;
  return boxes;
}

// One CSV line in the order of `header`; a field with a comma or a quote is quoted.
static std::string CsvLine(const std::vector<std::string>& header, const Boxes& boxes) {
  std::string line;
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (i > 0) line += ',';
    for (const auto& [key, text] : boxes) {
      if (key != header[i]) continue;
      if (text.find_first_of(",\"") == std::string::npos) {
        line += text;
      } else {
        line += '"';
        for (char c : text) line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
      }
    }
  }
  return line;
}

static std::string HeaderLine(const std::vector<std::string>& header) {
  std::string line;
  for (const std::string& column : header) line += (line.empty() ? "" : ",") + column;
  return line;
}

// Shuffled, with the group last so that a CR left on a line would end up in a file name.
static const std::vector<std::string> Shuffled = {"T",  "Dmin", "name", "Hl",   "Il",   "bl",
                                                  "Hu", "Iu",   "bu",   "L",    "Ig",   "qr",
                                                  "qs", "Fw",   "qw",   "Dmax", "group"};

TEST(CliBatch, RunsEveryRowAndKeepsTheFirstOfTwoReportsWithOneName) {
  const Boxes petrov = Student("Петров ПП", "3ПГ311");
  const Boxes sidorov = With(Student("Сидоров, А.Б. \"староста\"", "3ПГ311"), "qr", "12");
  const Boxes ivanova = With(Student("Иванова ИИ", "3ПГ311"), "Dmax", "");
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
  std::filesystem::create_directory(work.Path / "reports");
  ScratchDirectory temporary;  // where the clashing rows are tried: left empty

  const CliResult r = RunCli({"--batch", "group.csv", "--dir", "reports"}, work.Path,
                             {"TMPDIR=" + temporary.Path.string()});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, "");
  EXPECT_TRUE(ListNames(temporary.Path).empty());
  const std::vector<std::string> lines = SplitLines(r.Out);
  ASSERT_EQ(lines.size(), 7u) << r.Out;
  EXPECT_EQ(lines[0], "2: " + FileOf("Петров ПП", "3ПГ311"));
  EXPECT_EQ(lines[1], "3: " + FileOf("Сидоров, А.Б. \"староста\"", "3ПГ311"));
  EXPECT_EQ(lines[2], "4: " + MissingData);
  EXPECT_EQ(lines[3], "5: clash with row 2, not written: " + FileOf("Петров ПП", "3ПГ311"));
  EXPECT_EQ(lines[4], "6: " + MissingData);
  EXPECT_EQ(lines[5].rfind("7: unreadable row: ", 0), 0u) << lines[5];
  EXPECT_EQ(lines[6], "9: " + FileOf("Кузнецова ЕВ", "3ПГ312 "));

  const std::filesystem::path reports = work.Path / "reports";
  EXPECT_EQ(ListNames(reports),
            (std::set<std::string>{FileOf("Петров ПП", "3ПГ311"),
                                   FileOf("Сидоров, А.Б. \"староста\"", "3ПГ311"),
                                   FileOf("Кузнецова ЕВ", "3ПГ312 ")}));
  EXPECT_EQ(ReadBytes(reports / FileOf("Петров ПП", "3ПГ311")), ReportOfRun(petrov));
  EXPECT_EQ(ReadBytes(reports / FileOf("Сидоров, А.Б. \"староста\"", "3ПГ311")),
            ReportOfRun(sidorov));
  EXPECT_EQ(ReadBytes(reports / FileOf("Кузнецова ЕВ", "3ПГ312 ")), ReportOfRun(kuznetsova));
}

struct BatchCase {
  const char* Title;
  std::string Csv;
  int Status;
  std::vector<std::string> Lines;  // standard output
};

void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.Title; }

class CliBatchStatus : public testing::TestWithParam<BatchCase> {};

TEST_P(CliBatchStatus, IsZeroOnlyWhenEveryRowWroteItsReport) {
  ScratchDirectory work;
  WriteBytes(work.Path / "group.csv", GetParam().Csv);
  const CliResult r = RunCli({"--batch", "group.csv"}, work.Path);
  EXPECT_EQ(r.Status, GetParam().Status) << r.Err;
  EXPECT_EQ(SplitLines(r.Out), GetParam().Lines);
  if (GetParam().Status == 2) {
    EXPECT_EQ(r.Err.rfind("karkas-cli: ", 0), 0u) << r.Err;
  }
  std::set<std::string> written = {"group.csv"};
  for (const std::string& line : GetParam().Lines)
    if (line.find(": Статический расчет рамы ") != std::string::npos)
      written.insert(line.substr(line.find(": ") + 2));
  EXPECT_EQ(ListNames(work.Path), written);
}

static const std::vector<std::string> InOrder = {"name", "group", "Hl",   "Il",   "bl", "Hu",
                                                 "Iu",   "bu",    "L",    "Ig",   "qr", "qs",
                                                 "Fw",   "qw",    "Dmax", "Dmin", "T"};

static std::vector<std::string> Drop(std::vector<std::string> header, const std::string& column) {
  std::erase(header, column);
  return header;
}

static std::string Csv(const std::vector<std::string>& header, const std::vector<Boxes>& rows) {
  std::string csv = HeaderLine(header) + "\n";
  for (const Boxes& row : rows) csv += CsvLine(header, row) + "\n";
  return csv;
}

static std::string Renamed(std::string csv, const std::string& from, const std::string& to) {
  return csv.replace(csv.find(from), from.size(), to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliBatchStatus,
    testing::Values(
        BatchCase{"AllWritten",
                  Csv(InOrder, {Student("Петров ПП", "3ПГ311"), Student("Петров ПП", "3ПГ312")}),
                  0,
                  {"2: " + FileOf("Петров ПП", "3ПГ311"), "3: " + FileOf("Петров ПП", "3ПГ312")}},
        BatchCase{"HeaderOnly", HeaderLine(InOrder) + "\n", 0, {}},
        BatchCase{"MissingColumnIsAnEmptyBox",
                  Csv(Drop(InOrder, "T"), {Student("Петров ПП", "3ПГ311")}),
                  1,
                  {"2: " + MissingData}},
        BatchCase{"MissingNameColumnKeepsThePlaceholder",
                  Csv(Drop(InOrder, "name"), {Student("Петров ПП", "3ПГ311")}),
                  1,
                  {"2: Исправьте фамилию и инициалы на Ваши"}},
        BatchCase{"SymbolInOtherCase",
                  Renamed(Csv(InOrder, {Student("Петров ПП", "3ПГ311")}), "Dmax", "dmax"),
                  2,
                  {}},
        BatchCase{"DoubledColumn",
                  Renamed(Csv(InOrder, {Student("Петров ПП", "3ПГ311")}), "Dmin", "Dmax"),
                  2,
                  {}},
        BatchCase{"EmptyFile", "", 2, {}}),
    [](const auto& info) { return std::string(info.param.Title); });

TEST(CliBatchFiles, UnreadableFileOverlongLineAndMissingDirectory) {
  ScratchDirectory work;
  const CliResult absentFile = RunCli({"--batch", "absent.csv"}, work.Path);
  EXPECT_EQ(absentFile.Status, 2);
  EXPECT_EQ(absentFile.Out, "");
  EXPECT_NE(absentFile.Err.find("absent.csv"), std::string::npos) << absentFile.Err;

  // Longer than the CSV reader's line buffer: the file is refused instead of read for ever.
  WriteBytes(work.Path / "huge.csv", "name,group\n" + std::string(17 << 20, 'x') + "\n");
  const CliResult huge = RunCli({"--batch", "huge.csv"}, work.Path);
  EXPECT_EQ(huge.Status, 2);
  EXPECT_EQ(huge.Out, "");
  std::filesystem::remove(work.Path / "huge.csv");

  const Boxes petrov = Student("Петров ПП", "3ПГ311");
  WriteBytes(work.Path / "group.csv", Csv(InOrder, {petrov}));
  const CliResult absentDir = RunCli({"--batch", "group.csv", "--dir", "absent"}, work.Path);
  EXPECT_EQ(absentDir.Status, 3);
  FormTexts form = FormFor(petrov);
  EXPECT_EQ(RunCalculation(form, work.Path / "absent").End, RunEnd::FileNotWritten);
  EXPECT_EQ(absentDir.Out, "2: " + form.Label25 + "\n");
  EXPECT_EQ(ListNames(work.Path), std::set<std::string>{"group.csv"});
}
