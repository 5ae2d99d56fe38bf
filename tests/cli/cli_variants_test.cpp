// karkas-cli --variants and --check --against: a group's variants from the teacher's ranges,
// run with --batch, handed in and checked against the variants file.

#include <gtest/gtest.h>

#include <cstring>

#include "files/utf8_path.h"
#include "tests/cli/cli_process.h"
#include "ui/variants/variant_check.h"

static const std::string Ranges = KARKAS_EXAMPLE_RANGES;
// Both names carry the group that VariantsCommand passes, so a change of group there must be made
// here and in ReportName too.
static const std::string VariantsFile = "Варианты 3ПГ311.csv";
static const std::string SheetFile = "Задание 3ПГ311.txt";

// The options in `more` follow the example ranges and the group. Cases that need other ranges, or
// no group at all, spell out their own list instead.
static std::vector<std::string> VariantsCommand(const std::vector<std::string>& more) {
  std::vector<std::string> args = {"--variants", Ranges, "--group", "3ПГ311"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Parses the file's bytes through the reader's callback instead of a stream. `at` lives outside
// the lambda and is captured by reference, so each call goes on where the last one stopped.
static VariantTable TableOf(const std::filesystem::path& file) {
  const std::string bytes = ReadBytes(file);
  std::size_t at = 0;
  return ReadVariantTable([&](char* buffer, std::size_t size) {
    // Capped at what is left, so the end of the data shows as a count of 0: ten bytes read through
    // a buffer of four come out as 4, 4, 2 and then 0.
    const std::size_t n = std::min(size, bytes.size() - at);
    std::memcpy(buffer, bytes.data() + at, n);
    at += n;
    return std::ptrdiff_t(n);
  });
}

// The boxes of a row, with another name or one value changed where asked.
static Boxes BoxesOf(const VariantRow& row, const std::string& name) {
  Boxes boxes = {{"name", name}, {"group", row.Group}};
  // Symbols and texts are paired by index alone, so row.Texts has to keep the order of
  // NumberBoxes.
  for (std::size_t k = 0; k < NumberBoxes.size(); ++k)
    boxes.emplace_back(NumberBoxes[k].Symbol, row.Texts[k]);
  return boxes;
}

// Must match the name the program gives its report letter for letter, since the tests use it to
// open, alter and remove files that the batch run wrote.
static std::string ReportName(const std::string& name) {
  return "Статический расчет рамы " + name + " гр 3ПГ311.txt";
}

// Follows one group through the whole exchange: draw variants, solve them in a batch, spoil some
// of the reports in different ways, then check what is left against the variants file. Each report
// stands for one verdict, so the expected lines and totals depend on the order of the names and on
// every change made to the files.
TEST(CliVariants, ASmallGroupFromTheRangesToTheCheckOfItsReports) {
  ScratchDirectory work;
  WriteBytes(work.Path / "names.csv",
             "name\nПетров ПП\nСмирнова АВ\nКузнецов ЕВ\nАлексеева ОН\nИванов ИИ\n");
  const CliResult made =
      RunCli(VariantsCommand({"--names", "names.csv", "--seed", "2027"}), work.Path);
  ASSERT_EQ(made.Status, 0) << made.Err;
  EXPECT_EQ(made.Out,
            "Начальное число: 2027 (те же варианты снова дает --seed 2027)\n"
            "Сформирован файл Варианты 3ПГ311.csv\n"
            "Сформирован файл Задание 3ПГ311.txt\n"
            "Вариантов: 5; каждый решается во всех загружениях и отличается от любого другого "
            "не меньше чем в двух полях.\n");
  const VariantTable table = TableOf(work.Path / PathFromUtf8(VariantsFile));
  ASSERT_EQ(table.Rows.size(), 5u);

  std::filesystem::create_directory(work.Path / "reports");
  const CliResult batch = RunCli({"--batch", VariantsFile, "--dir", "reports"}, work.Path);
  ASSERT_EQ(batch.Status, 0) << batch.Out << batch.Err;
  const std::filesystem::path reports = work.Path / "reports";
  // Smirnova hands in Kuznetsov's variant under her name; Kuznetsov changes his span and runs
  // again; Alekseeva edits a digit; Ivanov hands in nothing.
  ASSERT_EQ(RunCli(OptionsFor(BoxesOf(table.Rows[2], "Смирнова АВ")), reports).Status, 0);
  Boxes changed = BoxesOf(table.Rows[2], "Кузнецов ЕВ");
  // `span` refers into `changed`, so assigning to it changes the options passed to the next run.
  // The result of find_if is used without a test for end, which relies on NumberBoxes having a box
  // L.
  std::string& span = std::find_if(changed.begin(), changed.end(), [](const auto& box) {
                        return box.first == "L";
                      })->second;
  // Copied before the change, because the expected message quotes both the span in the report and
  // the one in the variant.
  const std::string givenSpan = span;
  // Picks a span that differs whatever was drawn: 18 becomes 24, and any other value becomes 18.
  span = span == "18" ? "24" : "18";
  ASSERT_EQ(RunCli(OptionsFor(changed), reports).Status, 0);
  const std::filesystem::path alekseeva = reports / PathFromUtf8(ReportName("Алексеева ОН"));
  std::string tampered = ReadBytes(alekseeva);
  // Finds the first decimal digit after the start of the row M. The + 2 skips the line break so
  // the search begins at the letter, and the + 1 steps past the point: with the match at 100 and
  // the next point at 110, `at` is 111.
  const std::size_t at = tampered.find('.', tampered.find("\r\nM ") + 2) + 1;
  // Swaps one digit for a different one, 4 for 5 or 9 for 0, so the length and layout of the
  // report stay the same and just a number is wrong.
  tampered[at] = tampered[at] == '9' ? '0' : char(tampered[at] + 1);
  WriteBytes(alekseeva, tampered);
  // With no report to pass to --check, this student can be noticed only through the variants file.
  std::filesystem::remove(reports / PathFromUtf8(ReportName("Иванов ИИ")));
  WriteBytes(reports / "notes.txt", "Отчет сдан.\r\n");

  // The output keeps this order, so handedIn[i] belongs to lines[i] and, after the header, to
  // sheet[i + 1].
  const std::vector<std::string> handedIn = {ReportName("Петров ПП"), ReportName("Смирнова АВ"),
                                             ReportName("Кузнецов ЕВ"), ReportName("Алексеева ОН"),
                                             "notes.txt"};
  std::vector<std::string> args = {"--check"};
  for (const std::string& file : handedIn) args.push_back("reports/" + file);
  args.insert(args.end(), {"--against", VariantsFile, "--summary", "итоги.csv"});
  const CliResult checked = RunCli(args, work.Path);
  // The altered and foreign files cause the 1. A missing report alone does not, as the last run of
  // this test shows.
  EXPECT_EQ(checked.Status, 1);
  EXPECT_EQ(checked.Err, "");
  const std::vector<std::string> lines = SplitLines(checked.Out);
  // Five files, one student without a report, and the totals.
  ASSERT_EQ(lines.size(), 7u) << checked.Out;
  EXPECT_EQ(lines[0], "reports/" + handedIn[0] + ": свой вариант (строка 2 файла вариантов)");
  // Only the two ends are compared, because the middle lists the boxes that differ and those
  // depend on the variants drawn.
  EXPECT_TRUE(lines[1].starts_with("reports/" + handedIn[1] +
                                   ": подлинный отчет, но не своего варианта (строка 3 файла "
                                   "вариантов): "))
      << lines[1];
  EXPECT_TRUE(lines[1].ends_with("; это вариант студента Кузнецов ЕВ гр 3ПГ311 (строка 4)"))
      << lines[1];
  // Here L is the single box changed, so the whole message is known and can be compared exactly.
  EXPECT_EQ(lines[2], "reports/" + handedIn[2] +
                          ": подлинный отчет, но не своего варианта (строка 4 файла вариантов): L "
                          "в отчете " +
                          span + ", в варианте " + givenSpan +
                          "; таких исходных данных нет ни в одном варианте файла");
  EXPECT_TRUE(lines[3].starts_with("reports/" + handedIn[3] +
                                   ": отличается от расчета в строке 20, столбце "))
      << lines[3];
  EXPECT_TRUE(lines[4].starts_with("reports/notes.txt: не отчет этой программы: ")) << lines[4];
  EXPECT_EQ(lines[5], "Отчета нет: Иванов ИИ гр 3ПГ311 (строка 6 файла вариантов)");
  // The counts for files add up to the five given, 1 + 2 + 0 + 1 + 1 + 0, and the last figure
  // counts students, not files.
  EXPECT_EQ(lines[6],
            "Итого: свой вариант 1, не свой вариант 2, нет в файле вариантов 0, не "
            "совпадает с расчетом 1, не отчет программы 1, не прочитан 0, не сдан 1.");

  const std::vector<std::string> sheet =
      SplitCrLfLines(ReadBytes(work.Path / PathFromUtf8("итоги.csv")));
  ASSERT_EQ(sheet.size(), 8u);  // the header, five reports, Ivanov and the end of the last line
  // The sheet opens with the UTF-8 byte order mark, which comes before the first quote and is part
  // of the first line.
  EXPECT_EQ(sheet[0],
            "\xEF\xBB\xBF\"Файл отчета\";\"Строка файла вариантов\";\"Фамилия\";"
            "\"Группа\";\"Итог\";\"Сообщение\"");
  EXPECT_TRUE(sheet[2].starts_with("\"reports/" + handedIn[1] +
                                   "\";3;\"Смирнова АВ\";\"3ПГ311\";\"не свой вариант\";"))
      << sheet[2];
  // A student who handed in nothing has an empty file name but keeps the line number in the
  // variants file.
  EXPECT_EQ(sheet[6], "\"\";6;\"Иванов ИИ\";\"3ПГ311\";\"не сдан\";\"отчет не сдан\"");

  // The one report that is its student's own: the status is 0, and the others are named as
  // not handed in.
  const CliResult own =
      RunCli({"--check", "reports/" + handedIn[0], "--against", VariantsFile}, work.Path);
  EXPECT_EQ(own.Status, 0);
  EXPECT_NE(own.Out.find("Отчета нет: Смирнова АВ гр 3ПГ311 (строка 3 файла вариантов)\n"),
            std::string::npos);
}

// The test command's whole group: three hundred variants, run with --batch and checked against
// their file, every one the student's own.
TEST(CliVariants, ThreeHundredVariantsRunAndCheckedAreEachTheStudentsOwn) {
  ScratchDirectory work;
  std::string names = "name\n";
  // Numbered names keep the students distinct, as a repeated name in the list is refused.
  for (int i = 1; i <= 300; ++i) names += "Студент " + std::to_string(i) + "\n";
  WriteBytes(work.Path / "names.csv", names);
  ASSERT_EQ(RunCli(VariantsCommand({"--names", "names.csv", "--seed", "300"}), work.Path).Status,
            0);
  std::filesystem::create_directory(work.Path / "reports");
  const CliResult batch = RunCli({"--batch", VariantsFile, "--dir", "reports"}, work.Path);
  ASSERT_EQ(batch.Status, 0) << batch.Err;
  EXPECT_NE(batch.Out.find("Итого: записано 300, остановлено на исходных данных 0"),
            std::string::npos);
  // The run gives no note on any of them: standard error says only how the file was read.
  for (const std::string& line : SplitLines(batch.Err))
    EXPECT_TRUE(line.starts_with("karkas-cli: " + VariantsFile + ": ")) << line;

  // The option takes index 0, so report i sits at args[i]. Its verdict is lines[i - 1] and its
  // variant is on line i + 1 of the file: for student 1 that is args[1], lines[0] and строка 2.
  std::vector<std::string> args = {"--check"};
  for (int i = 1; i <= 300; ++i)
    args.push_back("reports/" + ReportName("Студент " + std::to_string(i)));
  args.insert(args.end(), {"--against", VariantsFile});
  const CliResult checked = RunCli(args, work.Path);
  EXPECT_EQ(checked.Status, 0) << checked.Out;
  const std::vector<std::string> lines = SplitLines(checked.Out);
  // One line for each of the 300 reports and one for the totals.
  ASSERT_EQ(lines.size(), 301u);
  for (int i = 1; i <= 300; ++i)
    EXPECT_EQ(lines[std::size_t(i - 1)], args[std::size_t(i)] + ": свой вариант (строка " +
                                             std::to_string(i + 1) + " файла вариантов)");
  EXPECT_EQ(lines[300],
            "Итого: свой вариант 300, не свой вариант 0, нет в файле вариантов 0, не "
            "совпадает с расчетом 0, не отчет программы 0, не прочитан 0, не сдан 0.");
}

// Directories a and b get the same seed, c gets none, and d gets the seed that c printed. Separate
// directories are needed because a second run into the same place could meet the files of the
// first.
TEST(CliVariants, TheSameRangesStudentsAndSeedGiveTheSameFiles) {
  ScratchDirectory work;
  for (const char* dir : {"a", "b", "c", "d"}) std::filesystem::create_directory(work.Path / dir);
  ASSERT_EQ(
      RunCli(VariantsCommand({"--count", "25", "--seed", "41", "--dir", "a"}), work.Path).Status,
      0);
  ASSERT_EQ(
      RunCli(VariantsCommand({"--count", "25", "--seed", "41", "--dir", "b"}), work.Path).Status,
      0);
  for (const std::string& file : {VariantsFile, SheetFile})
    EXPECT_EQ(ReadBytes(work.Path / "a" / PathFromUtf8(file)),
              ReadBytes(work.Path / "b" / PathFromUtf8(file)));
  // A run without a seed prints the one it drew, and that seed gives its files again.
  const CliResult fresh = RunCli(VariantsCommand({"--count", "25", "--dir", "c"}), work.Path);
  ASSERT_EQ(fresh.Status, 0);
  // Cuts out the text between the prefix and the next space, so "Начальное число: 2027 (те же"
  // gives "2027". The search starts after the prefix, which has a space of its own. strlen and
  // find both count bytes, so the Cyrillic letters do not shift the position.
  const std::string seed = fresh.Out.substr(
      std::strlen("Начальное число: "),
      fresh.Out.find(' ', std::strlen("Начальное число: ")) - std::strlen("Начальное число: "));
  ASSERT_EQ(
      RunCli(VariantsCommand({"--count", "25", "--seed", seed, "--dir", "d"}), work.Path).Status,
      0);
  EXPECT_EQ(ReadBytes(work.Path / "c" / PathFromUtf8(VariantsFile)),
            ReadBytes(work.Path / "d" / PathFromUtf8(VariantsFile)));
  // The drawn seed has to give other variants than seed 41, otherwise the equal files above would
  // prove nothing about the seed.
  EXPECT_NE(ReadBytes(work.Path / "a" / PathFromUtf8(VariantsFile)),
            ReadBytes(work.Path / "d" / PathFromUtf8(VariantsFile)));
}

// Variants handed out are not lost to a second run with another seed.
TEST(CliVariants, AnOlderFileOfOtherVariantsIsKept) {
  ScratchDirectory work;
  ASSERT_EQ(RunCli(VariantsCommand({"--count", "5", "--seed", "1"}), work.Path).Status, 0);
  // Kept in memory before the second run, to show afterwards that the refusal left the file byte
  // for byte as it was.
  const std::string first = ReadBytes(work.Path / PathFromUtf8(VariantsFile));
  const CliResult again = RunCli(VariantsCommand({"--count", "5", "--seed", "2"}), work.Path);
  EXPECT_EQ(again.Status, 3);
  EXPECT_EQ(again.Err,
            "karkas-cli: файл Варианты 3ПГ311.csv уже есть и в нем другие варианты; "
            "он не заменяется, чтобы розданные варианты не пропали: переименуйте или "
            "удалите его, или укажите другую --dir\n");
  EXPECT_EQ(ReadBytes(work.Path / PathFromUtf8(VariantsFile)), first);
  // Seed 1 draws the variants already in the file, so nothing handed out would be lost and the run
  // succeeds.
  EXPECT_EQ(RunCli(VariantsCommand({"--count", "5", "--seed", "1"}), work.Path).Status, 0);
}

// Runs a table of faulty inputs and command lines, each expected to end with status 2 and a
// message that names the fault.
TEST(CliVariants, FaultsOfTheRangesTheListAndTheCommandLine) {
  ScratchDirectory work;
  WriteBytes(work.Path / "bad.csv", "box;lowest;highest;step;values\nL;36;18;6;\nqw;1;2;0;\n");
  // The repeated name serves two cases: by itself it is refused as a duplicate, while with --count
  // 3 the message about the two listed students comes first.
  WriteBytes(work.Path / "names.csv", "name\nПетров ПП\nПетров ПП\n");
  struct Case {
    std::vector<std::string> Args;
    int Status;
    std::string Err;  // how standard error begins
  };
  const std::vector<Case> cases = {
      {{"--variants", "bad.csv", "--count", "3", "--group", "3ПГ311"},
       2,
       "karkas-cli: bad.csv: строка 2: L: наименьшее значение 36 больше наибольшего 18\n"
       "karkas-cli: bad.csv: строка 3: qw: шаг равен нулю"},
      {VariantsCommand({"--names", "names.csv"}), 2,
       "karkas-cli: names.csv: студент 2 «Петров ПП»: та же фамилия, что у студента 1"},
      {VariantsCommand({"--names", "names.csv", "--count", "3"}), 2,
       "karkas-cli: --count 3, а студентов в списке names.csv: 2\n"},
      {VariantsCommand({"--count", "0"}), 2, "karkas-cli: --count 0: число вариантов - целое"},
      {VariantsCommand({}), 2, "karkas-cli: --variants: укажите --count"},
      {{"--variants", Ranges, "--count", "3"}, 2, "karkas-cli: --variants: группа не названа"},
      {VariantsCommand({"--count", "3", "--seed", "x"}), 2, "karkas-cli: --seed x: начальное"},
      {VariantsCommand({"--count", "3", "--L", "24"}), 2,
       "karkas-cli: параметр --L не указывается с --variants"},
      {{"--check", "a.txt", "--summary", "s.csv"},
       2,
       "karkas-cli: --summary с --check указывается вместе с --against"},
      {{"--check", "a.txt", "--against", "none.csv"}, 2, "karkas-cli: none.csv: файл не найден"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.Args, work.Path);
    EXPECT_EQ(r.Status, c.Status) << c.Args[0] << " " << r.Err;
    EXPECT_TRUE(r.Err.starts_with(c.Err)) << r.Err;
  }
  // The cases share one directory, so finding just the two input files at the end shows that none
  // of them left an output file behind.
  EXPECT_EQ(ListNames(work.Path), (std::set<std::string>{"bad.csv", "names.csv"}));
}
