#include "group_file/group_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

// The column names a header may use. The fault for an unknown column lists them in this order, so
// a change here also changes the text expected in EscapesInTheHeader.
static constexpr std::array<std::string_view, 4> Known = {"name", "group", "L", "qw"};
// The columns in which a comma between digits is read as a decimal point. They are named in Known
// as well.
static constexpr std::array<std::string_view, 2> Numeric = {"L", "qw"};

// A group file read whole from `bytes`, the source giving at most `piece` bytes a call, so lines
// are split across the reads as a pipe or a large file splits them, and started over once the
// encoding has been weighed.
struct ReadWhole {
  // Holds the state after the last row was read, so its Fault may come from the opening or from a
  // later line.
  GroupFile File;
  std::vector<GroupRow> Rows;
};

static ReadWhole ReadAll(const std::string& bytes, std::size_t piece = 1 << 16) {
  std::size_t at = 0;
  const GroupRestart restart = [&at] { return at = 0, true; };
  ReadWhole whole{OpenGroupFile(
                      [&bytes, &at, piece](char* buffer, std::size_t size) {
                        const std::size_t n = std::min({size, piece, bytes.size() - at});
                        std::memcpy(buffer, bytes.data() + at, n);
                        at += n;
                        return static_cast<std::ptrdiff_t>(n);
                      },
                      restart, Known, Numeric),
                  {}};
  GroupRow row;
  while (ReadGroupRow(whole.File, row)) whole.Rows.push_back(row);
  return whole;
}

struct RowsCase {
  const char* Title;
  std::string Bytes;
  char Separator;
  std::vector<std::vector<std::string>> Cells;  // per row; one cell "!fault" for a refused row
  // Whether some number had its comma turned into a point. It stands last with a default, so only
  // the cases that expect it name it.
  bool DecimalComma = false;
};

// GoogleTest finds this by argument type and prints the title for a failed case, instead of the
// struct's raw bytes.
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.Title; }

class GroupFileRows : public testing::TestWithParam<RowsCase> {};

// Puts the fault of a refused row in the place of its cells, behind a "!", so that one comparison
// checks the order of good and refused rows together with the wording.
static std::vector<std::vector<std::string>> CellsOf(const std::vector<GroupRow>& rows) {
  std::vector<std::vector<std::string>> cells;
  for (const GroupRow& row : rows)
    cells.push_back(row.Fault.empty() ? row.Cells : std::vector<std::string>{"!" + row.Fault});
  return cells;
}

TEST_P(GroupFileRows, AreSplitAsASpreadsheetWroteThem) {
  // Whole, and one byte a read: the lines are the same however the bytes arrive.
  for (const std::size_t piece : {std::size_t{1} << 16, std::size_t{1}}) {
    const ReadWhole whole = ReadAll(GetParam().Bytes, piece);
    ASSERT_EQ(whole.File.Fault, "");
    EXPECT_EQ(whole.File.Separator, GetParam().Separator);
    EXPECT_EQ(whole.File.DecimalCommaRead, GetParam().DecimalComma);
    EXPECT_EQ(CellsOf(whole.Rows), GetParam().Cells) << piece;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupFileRows,
    testing::Values(
        RowsCase{"QuotesHoldSeparatorsAndDoubledQuotes",
                 "name,group,L\n\"Сидоров, А.Б. \"\"староста\"\"\",3ПГ311,24\n",
                 ',',
                 {{"Сидоров, А.Б. \"староста\"", "3ПГ311", "24"}}},
        RowsCase{"NothingIsTrimmedButTheHeader",
                 " name , group ,L\n Петров ,3ПГ311 , 24 \n",
                 ',',
                 {{" Петров ", "3ПГ311 ", " 24 "}}},
        RowsCase{"EmptyFieldsAndBlankLines",
                 "name,group,L\n\n,,\r\n  \nA,,1\n,B,\n",
                 ',',
                 {{"A", "", "1"}, {"", "B", ""}}},
        RowsCase{"DecimalCommaOnlyBetweenDigitsOfNumberColumns",
                 "name;group;L;qw\n\"Ли, 1,5\";3,1;24,5 м;,5\n",
                 ';',
                 {{"Ли, 1,5", "3,1", "24.5 м", ",5"}},
                 true},
        RowsCase{"CommaInACommaFileIsTheTexts", "name,L\nA,\"24,5\"\n", ',', {{"A", "24,5"}}},
        RowsCase{"SeparatorRowsOfASpreadsheetAreBlank", "name;L\n;\n;;\nA;1\n", ';', {{"A", "1"}}},
        RowsCase{"FieldCounts",
                 "name,group,L\nA,B\nA,B,1,2\nA\n",
                 ',',
                 {{"!в строке 2 поля, а в заголовке 3"},
                  {"!в строке 4 поля, а в заголовке 3"},
                  {"!в строке 1 поле, а в заголовке 3"}}},
        RowsCase{"QuoteFaults",
                 "name,L\n\"A\"x,1\n\"A,1\nA\"b\",1\n",
                 ',',
                 {{"!после закрывающей кавычки поля 1 идет текст; кавычка внутри поля в кавычках "
                   "пишется дважды"},
                  {"!кавычка в начале поля 1 не закрыта до конца строки (поле не может занимать "
                   "несколько строк)"},
                  {"A\"b\"", "1"}}},
        RowsCase{
            "TabsAndADecimalComma", "name\tL\r\nA, B\t24,5\r\n", '\t', {{"A, B", "24.5"}}, true},
        RowsCase{"NulRefused",
                 std::string("name,L\nA,1\0"
                             "0\n",
                             12),
                 ',',
                 {{"!в поле L нулевой байт (NUL); строка не рассчитана"}}}),
    [](const auto& tested) { return std::string(tested.param.Title); });

TEST(GroupFileRows, KeepTheirLineNumbers) {
  const ReadWhole whole = ReadAll("\n\nname\r\nA\r\n\r\nB");
  ASSERT_EQ(whole.Rows.size(), 2u);
  EXPECT_EQ(whole.Rows[0].Line, 4u);
  EXPECT_EQ(whole.Rows[1].Line, 6u);
  EXPECT_EQ(whole.Rows[1].Cells, std::vector<std::string>{"B"});
}

struct EncodingCase {
  const char* Title;
  std::string Bytes;
  GroupEncoding Encoding;
  // The one cell expected, in UTF-8 whatever the encoding of Bytes.
  std::string Name;
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.Title; }

class GroupFileEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(GroupFileEncoding, IsTakenFromTheBytes) {
  const ReadWhole whole = ReadAll(GetParam().Bytes);
  ASSERT_EQ(whole.File.Fault, "");
  EXPECT_EQ(whole.File.Encoding, GetParam().Encoding);
  ASSERT_EQ(whole.Rows.size(), 1u);
  EXPECT_EQ(whole.Rows[0].Cells, std::vector<std::string>{GetParam().Name});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupFileEncoding,
    testing::Values(
        EncodingCase{"Utf8", "name\nПетров\n", GroupEncoding::Utf8, "Петров"},
        EncodingCase{"Utf8WithBom", "\xEF\xBB\xBFname\nПетров\n", GroupEncoding::Utf8WithBom,
                     "Петров"},
        // A byte order mark saved twice is no part of the first column's name.
        EncodingCase{"Utf8WithBomTwice", "\xEF\xBB\xBF\xEF\xBB\xBFname\nПетров\n",
                     GroupEncoding::Utf8WithBom, "Петров"},
        EncodingCase{"Utf16WithBomTwice",
                     std::string("\xFF\xFE\xFF\xFEn\0a\0m\0e\0\n\0\x1F\x04", 16),
                     GroupEncoding::Utf16, "П"},
        EncodingCase{"Windows1251", "name\n\xCF\xE5\xF2\xF0\xEE\xE2 \xB8\n",
                     GroupEncoding::Windows1251, "Петров ё"},
        EncodingCase{"AsciiIsUtf8", "name\nPetrov\n", GroupEncoding::Utf8, "Petrov"},
        // "Unicode text" of a spreadsheet: UTF-16 in either byte order, a letter outside the
        // basic plane as a surrogate pair; without a mark the ASCII header shows the order.
        EncodingCase{"Utf16LittleEndian",
                     std::string("\xFF\xFEn\0a\0m\0e\0\r\0\n\0\x1F\x04\x51\x04"
                                 "\x3D\xD8\x00\xDE\r\0\n\0",
                                 24),
                     GroupEncoding::Utf16, "Пё\xF0\x9F\x98\x80"},
        EncodingCase{"Utf16BigEndian", std::string("\xFE\xFF\0n\0a\0m\0e\0\n\x04\x1F", 14),
                     GroupEncoding::Utf16, "П"},
        EncodingCase{"Utf16WithoutMark", std::string("n\0a\0m\0e\0\n\0\x1F\x04", 12),
                     GroupEncoding::Utf16, "П"}),
    [](const auto& tested) { return std::string(tested.param.Title); });

struct RefusedCase {
  const char* Title;
  std::string Bytes;
  std::string Fault;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.Title; }

class GroupFileRefused : public testing::TestWithParam<RefusedCase> {};

// Compares the whole message. ReadAll asks for rows even after a refused opening, so ReadGroupRow
// has to return false for such a file or the loop would not end.
TEST_P(GroupFileRefused, SaysWhy) {
  EXPECT_EQ(ReadAll(GetParam().Bytes).File.Fault, GetParam().Fault);
}

// The ending shared by the encoding faults; the fault for an unknown column does not have it.
static const std::string SaveAgain = "; сохраните его в UTF-8 или Windows-1251";

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupFileRefused,
    testing::Values(
        RefusedCase{"Utf32", std::string("\xFF\xFE\0\0n\0\0\0", 8),
                    "файл в кодировке UTF-32, программа ее не читает" + SaveAgain},
        RefusedCase{"Utf32WithoutMark", std::string("\0\0\0n\0\0\0a", 8),
                    "файл в кодировке UTF-32, программа ее не читает" + SaveAgain},
        RefusedCase{"Utf16LoneSurrogate", std::string("\xFF\xFEn\0\n\0\x00\xDC\n\0", 10),
                    "файл в кодировке UTF-16 поврежден: байт 7 не образует знака" + SaveAgain},
        RefusedCase{"Utf16OddLength", std::string("\xFF\xFEn\0\n\0A", 7),
                    "файл в кодировке UTF-16 поврежден: байт 7 не образует знака" + SaveAgain},
        RefusedCase{"NulInTheHeader", std::string("na\0me\n", 6),
                    "в строке заголовка нулевые байты: файл не в UTF-8, UTF-16 или Windows-1251" +
                        SaveAgain},
        // The header's own bytes are echoed in the message: a terminal is not told to act.
        RefusedCase{"EscapesInTheHeader", "name,\x1b]0;x\x07\x1b[2J\nA,B\n",
                    "в строке заголовка неизвестный столбец \"\\x1b]0;x\\x07\\x1b[2J\"; "
                    "столбцы могут называться так: name group L qw"}),
    [](const auto& tested) { return std::string(tested.param.Title); });

// Lines of ASCII alone, more than the start the reader looks at, before the first Cyrillic name.
static std::string AsciiRows(std::size_t count) {
  std::string rows;
  for (std::size_t i = 0; i < count; ++i) rows += "Petrov" + std::to_string(i) + "\r\n";
  return rows;
}

TEST(GroupFileEncoding, IsDecidedByTheWholeFile) {
  const std::string ascii = AsciiRows(20000);
  ASSERT_GT(ascii.size(), 3 * GroupLineLimit);
  const ReadWhole windows = ReadAll("name\r\n" + ascii + "\xCF\xE5\xF2\xF0\xEE\xE2\r\nZ\r\n");
  EXPECT_EQ(windows.File.Encoding, GroupEncoding::Windows1251);
  ASSERT_EQ(windows.Rows.size(), 20002u);
  EXPECT_EQ(windows.Rows[20000].Cells, std::vector<std::string>{"Петров"});

  // A file in UTF-8 but for a line in another encoding: that line is refused rather than read
  // as garbled letters, whether it comes before or after the UTF-8 ones.
  const ReadWhole mixed = ReadAll("name\nПетров\n" + ascii + "\xCF\xE5\xF2\n\xD0\x9F\n");
  EXPECT_EQ(mixed.File.Encoding, GroupEncoding::Utf8);
  ASSERT_EQ(mixed.Rows.size(), 20003u);
  EXPECT_EQ(mixed.Rows[0].Cells, std::vector<std::string>{"Петров"});
  EXPECT_EQ(mixed.Rows[20001].Fault,
            "байт 1 строки не образует знака UTF-8, в которой записан файл; сохраните весь файл в "
            "одной кодировке");
  EXPECT_EQ(mixed.Rows[20002].Cells, std::vector<std::string>{"П"});
  const ReadWhole early = ReadAll("name\n\xCF\xE5\xF2\n" + ascii + "Петров\nСидоров\n");
  EXPECT_EQ(early.File.Encoding, GroupEncoding::Utf8);
  EXPECT_NE(early.Rows[0].Fault, "");
  EXPECT_EQ(early.Rows[20002].Cells, std::vector<std::string>{"Сидоров"});
}

// One bad byte, or a file cut inside a letter, leaves a UTF-8 file UTF-8: the row that holds it
// is refused, named by its byte, and every other row is read as it is. A file in Windows-1251
// takes a line that is whole UTF-8 for one pasted in from elsewhere, and refuses it.
struct OneBadLineCase {
  const char* Title;
  std::string Bytes;
  GroupEncoding Encoding;
  std::vector<std::vector<std::string>> Cells;  // per row; "!fault" for a refused row
};

void PrintTo(const OneBadLineCase& c, std::ostream* os) { *os << c.Title; }

class GroupFileOneBadLine : public testing::TestWithParam<OneBadLineCase> {};

TEST_P(GroupFileOneBadLine, IsRefusedAndTheRestReadInTheFileEncoding) {
  for (const std::size_t piece : {std::size_t{1} << 16, std::size_t{1}, std::size_t{3}}) {
    const ReadWhole whole = ReadAll(GetParam().Bytes, piece);
    ASSERT_EQ(whole.File.Fault, "");
    EXPECT_EQ(whole.File.Encoding, GetParam().Encoding) << piece;
    EXPECT_EQ(CellsOf(whole.Rows), GetParam().Cells) << piece;
  }
}

static std::string NotUtf8(std::size_t at) {
  return "!байт " + std::to_string(at) +
         " строки не образует знака UTF-8, в которой записан файл; сохраните весь файл в одной "
         "кодировке";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupFileOneBadLine,
    testing::Values(OneBadLineCase{"AtTheStart",
                                   "name,L\n\xFF\xD0\x9F,1\nСидоров,2\nИванов,3\n",
                                   GroupEncoding::Utf8,
                                   {{NotUtf8(1)}, {"Сидоров", "2"}, {"Иванов", "3"}}},
                    OneBadLineCase{"InTheMiddle",
                                   "name,L\nПетров,1\nСид\xE0ров,2\nИванов,3\n",
                                   GroupEncoding::Utf8,
                                   {{"Петров", "1"}, {NotUtf8(7)}, {"Иванов", "3"}}},
                    OneBadLineCase{"AtTheEnd",
                                   "name,L\nПетров,1\nСидоров,2\nИванов,3\x98\n",
                                   GroupEncoding::Utf8,
                                   {{"Петров", "1"}, {"Сидоров", "2"}, {NotUtf8(15)}}},
                    OneBadLineCase{"CutInsideALetter",
                                   "name,L\nПетров,1\nСидоров,2\nИв\xD0",
                                   GroupEncoding::Utf8,
                                   {{"Петров", "1"}, {"Сидоров", "2"}, {NotUtf8(5)}}},
                    OneBadLineCase{"WithAByteOrderMark",
                                   "\xEF\xBB\xBFname\nП\xFF\nСидоров\n",
                                   GroupEncoding::Utf8WithBom,
                                   {{NotUtf8(3)}, {"Сидоров"}}},
                    OneBadLineCase{
                        "Utf8LineInWindows1251",
                        "name\n\xCF\xE5\xF2\xF0\xEE\xE2\nПетров\n\xC8\xE2\xE0\xED\xEE\xE2\n",
                        GroupEncoding::Windows1251,
                        {{"Петров"},
                         {"!строка записана в UTF-8, а остальной файл в Windows-1251; сохраните "
                          "весь файл в одной кодировке"},
                         {"Иванов"}}}),
    [](const auto& tested) { return std::string(tested.param.Title); });

// UTF-16 as little-endian bytes, for texts of ASCII and Cyrillic letters.
static std::string Utf16(std::u16string_view text) {
  std::string bytes;
  // The low byte goes first: П, U+041F, becomes 1F 04.
  for (const char16_t c : text) bytes.append({char(c & 0xFF), char(c >> 8)});
  return bytes;
}

TEST(GroupFileEncoding, Utf16IsDecodedAsItArrivesAndStopsWhereItIsDamaged) {
  std::u16string rows;
  for (int i = 0; i < 10000; ++i) rows += u"Петров\r\n";
  const std::string bytes = "\xFF\xFE" + Utf16(u"name\r\n" + rows);
  // 4093 is odd, so reads end between the two bytes of a unit as well as inside lines, and the
  // decoder must carry the half over.
  for (const std::size_t piece : {std::size_t{1} << 16, std::size_t{4093}}) {
    const ReadWhole whole = ReadAll(bytes, piece);
    ASSERT_EQ(whole.File.Fault, "");
    ASSERT_EQ(whole.Rows.size(), 10000u);
    EXPECT_EQ(whole.Rows.back().Cells, std::vector<std::string>{"Петров"});
  }
  // A lone low surrogate far past the start: the rows before it are read, the line it is in
  // is not, and the fault names its byte.
  const std::string damaged = bytes + Utf16(u"Сидо") + std::string("\x00\xDC", 2) + Utf16(u"в\r\n");
  const ReadWhole whole = ReadAll(damaged, 4093);
  EXPECT_EQ(whole.Rows.size(), 10000u);
  // `bytes` is 2 + 12 + 10000 * 16 = 160014 bytes long and "Сидо" takes 8 more, so the surrogate
  // begins at byte 160023, counted from one. Such a fault shows only after the good rows, so
  // File.Fault has to be looked at again once reading ends.
  EXPECT_EQ(whole.File.Fault, "файл в кодировке UTF-16 поврежден: байт " +
                                  std::to_string(bytes.size() + 9) + " не образует знака" +
                                  SaveAgain);
}

TEST(GroupFileRows, AnOverlongLineIsRefusedAndTheNextOneRead) {
  // Three times the limit, so that the rest of the line must be skipped over further reads and not
  // come back as rows of its own. The second one ends the file without a line end.
  const std::string overlong(3 * GroupLineLimit, 'x');
  for (const std::size_t piece : {std::size_t{1} << 16, std::size_t{4093}}) {
    const ReadWhole whole = ReadAll("name,L\nA,1\n" + overlong + "\nB,2\n" + overlong, piece);
    ASSERT_EQ(whole.File.Fault, "");
    EXPECT_EQ(CellsOf(whole.Rows),
              (std::vector<std::vector<std::string>>{
                  {"A", "1"},
                  {"!строка длиннее 64 КБ: столько текста не вмещают все поля окна"},
                  {"B", "2"},
                  {"!строка длиннее 64 КБ: столько текста не вмещают все поля окна"}}));
    // The overlong line counts as one: header 1, A 2, overlong 3, B 4.
    EXPECT_EQ(whole.Rows[2].Line, 4u);
  }
  // Without a header no row can be understood, so here the same excess refuses the whole file.
  EXPECT_EQ(ReadAll(overlong + "\nA\n").File.Fault,
            "строка заголовка длиннее 64 КБ: это не список группы");
}

// A file larger than the reader's first look, whose source fails after its first piece: on
// the first reading (while the encoding is weighed), or only on the second, once started over.
struct FailingSource {
  std::string Bytes;
  bool FailsFirstTime = false;
  int Pass = 1;
  std::size_t At = 0;
};

static GroupFile OpenFailing(FailingSource& source) {
  return OpenGroupFile(
      [&source](char* buffer, std::size_t size) -> std::ptrdiff_t {
        const bool failing = source.Pass == 2 || source.FailsFirstTime;
        if (failing && source.At > 0) return -1;
        const std::size_t n = std::min(size, source.Bytes.size() - source.At);
        std::memcpy(buffer, source.Bytes.data() + source.At, n);
        source.At += n;
        return static_cast<std::ptrdiff_t>(n);
      },
      [&source] { return source.At = 0, ++source.Pass, true; }, Known, Numeric);
}

TEST(GroupFileRows, StopWhereTheSourceFails) {
  std::string bytes = "name\n";
  while (bytes.size() <= 2 * GroupLineLimit) bytes += "Petrov\n";
  FailingSource late{bytes};
  GroupFile file = OpenFailing(late);
  ASSERT_EQ(file.Fault, "");
  GroupRow row;
  std::size_t rows = 0;
  while (ReadGroupRow(file, row)) ++rows;
  EXPECT_TRUE(file.ReadFailed);
  EXPECT_GT(rows, 0u);
  EXPECT_LT(rows, (bytes.size() - 5) / 7);

  // Failing while the encoding is weighed, no row is read at all.
  FailingSource early{bytes, true};
  GroupFile none = OpenFailing(early);
  EXPECT_TRUE(none.ReadFailed);
  EXPECT_EQ(none.Fault, "файл не прочитан до конца");
  EXPECT_FALSE(ReadGroupRow(none, row));
}
