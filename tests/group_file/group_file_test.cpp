#include "group_file/group_file.h"

#include <gtest/gtest.h>

#include <array>

static constexpr std::array<std::string_view, 4> Known = {"name", "group", "L", "qw"};
static constexpr std::array<std::string_view, 2> Numeric = {"L", "qw"};

struct RowsCase {
  const char* Title;
  std::string Bytes;
  char Separator;
  std::vector<std::vector<std::string>> Cells;  // per row; one cell "!fault" for a refused row
  bool DecimalComma = false;
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.Title; }

class GroupFileRows : public testing::TestWithParam<RowsCase> {};

TEST_P(GroupFileRows, AreSplitAsASpreadsheetWroteThem) {
  const GroupFile file = ReadGroupFile(GetParam().Bytes, Known, Numeric);
  ASSERT_EQ(file.Fault, "");
  EXPECT_EQ(file.Separator, GetParam().Separator);
  EXPECT_EQ(file.DecimalCommaRead, GetParam().DecimalComma);
  std::vector<std::vector<std::string>> cells;
  for (const GroupRow& row : file.Rows)
    cells.push_back(row.Fault.empty() ? row.Cells : std::vector<std::string>{"!" + row.Fault});
  EXPECT_EQ(cells, GetParam().Cells);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupFileRows,
    testing::Values(
        RowsCase{"QuotesHoldSeparatorsAndDoubledQuotes",
                 "name,group,L\n\"Сидоров, А.Б. \"\"староста\"\"\",3ПГ311,24\n", ',',
                 {{"Сидоров, А.Б. \"староста\"", "3ПГ311", "24"}}},
        RowsCase{"NothingIsTrimmedButTheHeader",
                 " name , group ,L\n Петров ,3ПГ311 , 24 \n", ',',
                 {{" Петров ", "3ПГ311 ", " 24 "}}},
        RowsCase{"EmptyFieldsAndBlankLines", "name,group,L\n\n,,\r\n  \nA,,1\n,B,\n", ',',
                 {{"A", "", "1"}, {"", "B", ""}}},
        RowsCase{"DecimalCommaOnlyBetweenDigitsOfNumberColumns",
                 "name;group;L;qw\n\"Ли, 1,5\";3,1;24,5 м;,5\n", ';',
                 {{"Ли, 1,5", "3,1", "24.5 м", ",5"}}, true},
        RowsCase{"CommaInACommaFileIsTheTexts", "name,L\nA,\"24,5\"\n", ',', {{"A", "24,5"}}},
        RowsCase{"SeparatorRowsOfASpreadsheetAreBlank", "name;L\n;\n;;\nA;1\n", ';',
                 {{"A", "1"}}},
        RowsCase{"FieldCounts", "name,group,L\nA,B\nA,B,1,2\nA\n", ',',
                 {{"!в строке 2 поля, а в заголовке 3"},
                  {"!в строке 4 поля, а в заголовке 3"},
                  {"!в строке 1 поле, а в заголовке 3"}}},
        RowsCase{"QuoteFaults", "name,L\n\"A\"x,1\n\"A,1\nA\"b\",1\n", ',',
                 {{"!после закрывающей кавычки поля 1 идет текст; кавычка внутри поля в кавычках "
                   "пишется дважды"},
                  {"!кавычка в начале поля 1 не закрыта до конца строки (поле не может занимать "
                   "несколько строк)"},
                  {"A\"b\"", "1"}}},
        RowsCase{"TabsAndADecimalComma", "name\tL\r\nA, B\t24,5\r\n", '\t',
                 {{"A, B", "24.5"}}, true},
        RowsCase{"NulRefused", std::string("name,L\nA,1\0" "0\n", 12), ',',
                 {{"!в поле L нулевой байт (NUL); строка не рассчитана"}}}),
    [](const auto& info) { return std::string(info.param.Title); });

TEST(GroupFileRows, KeepTheirLineNumbers) {
  const GroupFile file = ReadGroupFile("\n\nname\r\nA\r\n\r\nB\r\n", Known, Numeric);
  ASSERT_EQ(file.Rows.size(), 2u);
  EXPECT_EQ(file.Rows[0].Line, 4u);
  EXPECT_EQ(file.Rows[1].Line, 6u);
}

struct EncodingCase {
  const char* Title;
  std::string Bytes;
  GroupEncoding Encoding;
  std::string Name;
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.Title; }

class GroupFileEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(GroupFileEncoding, IsTakenFromTheBytes) {
  const GroupFile file = ReadGroupFile(GetParam().Bytes, Known, Numeric);
  ASSERT_EQ(file.Fault, "");
  EXPECT_EQ(file.Encoding, GetParam().Encoding);
  ASSERT_EQ(file.Rows.size(), 1u);
  EXPECT_EQ(file.Rows[0].Cells, std::vector<std::string>{GetParam().Name});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupFileEncoding,
    testing::Values(
        EncodingCase{"Utf8", "name\nПетров\n", GroupEncoding::Utf8, "Петров"},
        EncodingCase{"Utf8WithBom", "\xEF\xBB\xBFname\nПетров\n", GroupEncoding::Utf8WithBom,
                     "Петров"},
        // A stray byte in a file with a byte order mark stays as it is: the run refuses the name.
        EncodingCase{"Utf8WithBomAndAStrayByte", "\xEF\xBB\xBFname\nП\xFF\n",
                     GroupEncoding::Utf8WithBom, "П\xFF"},
        EncodingCase{"Windows1251", "name\n\xCF\xE5\xF2\xF0\xEE\xE2 \xB8\n",
                     GroupEncoding::Windows1251, "Петров ё"},
        EncodingCase{"AsciiIsUtf8", "name\nPetrov\n", GroupEncoding::Utf8, "Petrov"},
        // "Unicode text" of a spreadsheet: UTF-16 in either byte order, a letter outside the
        // basic plane as a surrogate pair; without a mark the ASCII header shows the order.
        EncodingCase{"Utf16LittleEndian",
                     std::string("\xFF\xFEn\0a\0m\0e\0\r\0\n\0\x1F\x04\x51\x04"
                                 "\x3D\xD8\x00\xDE\r\0\n\0", 24),
                     GroupEncoding::Utf16, "Пё\xF0\x9F\x98\x80"},
        EncodingCase{"Utf16BigEndian", std::string("\xFE\xFF\0n\0a\0m\0e\0\n\x04\x1F", 14),
                     GroupEncoding::Utf16, "П"},
        EncodingCase{"Utf16WithoutMark", std::string("n\0a\0m\0e\0\n\0\x1F\x04", 12),
                     GroupEncoding::Utf16, "П"}),
    [](const auto& info) { return std::string(info.param.Title); });

struct RefusedCase {
  const char* Title;
  std::string Bytes;
  std::string Fault;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.Title; }

class GroupFileRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(GroupFileRefused, SaysWhy) {
  EXPECT_EQ(ReadGroupFile(GetParam().Bytes, Known, Numeric).Fault, GetParam().Fault);
}

static const std::string SaveAgain = "; сохраните его в UTF-8 или Windows-1251";

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupFileRefused,
    testing::Values(
        RefusedCase{"Utf32", std::string("\xFF\xFE\0\0n\0\0\0", 8),
                    "файл в кодировке UTF-32, программа ее не читает" + SaveAgain},
        RefusedCase{"Utf32WithoutMark", std::string("\0\0\0n\0\0\0a", 8),
                    "файл в кодировке UTF-32, программа ее не читает" + SaveAgain},
        RefusedCase{"Utf16LoneSurrogate",
                    std::string("\xFF\xFEn\0\n\0\x00\xDC\n\0", 10),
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
    [](const auto& info) { return std::string(info.param.Title); });
