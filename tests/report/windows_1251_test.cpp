#include <gtest/gtest.h>

#include "report/report_file.h"
#include "report/windows_1251.h"
#include "tests/report/iconv_1251.h"

// Every byte the code page defines, given as UTF-8, comes back as that byte, one column each.
TEST(PutTextEncoding, EveryCodePageCharacterBecomesItsByte) {
  std::string bytes, utf8;
  for (int b = 0x01; b <= 0xFF; ++b) {
    const std::string one(1, static_cast<char>(b));
    const auto decoded = ConvertByIconv(one, "CP1251", "UTF-8");
    if (!decoded) continue;  // 0x98 is unassigned
    bytes += one;
    utf8 += *decoded;
  }
  ASSERT_EQ(bytes.size(), 254u);  // every byte but 0x00 and 0x98

  ReportFile f;
  PutText(f, utf8);
  EXPECT_EQ(f.Bytes, bytes);
  EXPECT_EQ(f.Column, 1 + static_cast<int>(bytes.size()));
}

struct EncodingCase {
  const char* name;
  std::string utf8;
  std::string bytes;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class PutTextSubstitution : public testing::TestWithParam<EncodingCase> {};

// Characters outside the code page and malformed UTF-8 each take one "?" and one column:
// a foreign character as a whole, a bad sequence byte by byte.
TEST_P(PutTextSubstitution, WritesQuestionMarks) {
  const EncodingCase& c = GetParam();
  ReportFile f;
  f.Column = 5;
  PutText(f, c.utf8);
  EXPECT_EQ(f.Bytes, c.bytes);
  EXPECT_EQ(f.Column, 5 + static_cast<int>(c.bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PutTextSubstitution,
    testing::Values(EncodingCase{"Empty", "", ""},
                    EncodingCase{"CyrillicWithYo", "Пётр Ёж", "\xCF\xB8\xF2\xF0 \xA8\xE6"},
                    EncodingCase{"LatinLetterOutsidePage", "Zoë", "Zo?"},
                    EncodingCase{"ChineseCharacters", "中文 ИИ", "?? \xC8\xC8"},
                    EncodingCase{"FourByteCharacter", "a😀b", "a?b"},
                    EncodingCase{"LoneContinuationByte", "\x80x", "?x"},
                    EncodingCase{"BadSecondByte", "\xC3(", "?("},
                    EncodingCase{"TruncatedAtEnd", "Я\xD0", "\xDF?"},
                    EncodingCase{"TruncatedThreeByte", "\xE2\x82z", "??z"},
                    EncodingCase{"OverlongTwoByte", "\xC0\xAF", "??"},
                    EncodingCase{"OverlongThreeByte", "\xE0\x80\xAF", "???"},
                    EncodingCase{"Surrogate", "\xED\xA0\x80", "???"},
                    EncodingCase{"AboveUnicodeRange", "\xF4\x90\x80\x80", "????"},
                    EncodingCase{"InvalidLeadByte", "\xFF\xFE", "??"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Every byte decodes as the C library's converter decodes it, and encodes back to itself; the
// unassigned 0x98 becomes the replacement character. NUL and CR LF pass through.
TEST(DecodeWindows1251, EveryByteAsTheCLibraryReadsIt) {
  std::string all;
  for (int b = 0x00; b <= 0xFF; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string decoded = DecodeWindows1251(one);
    if (b == 0x98) {
      EXPECT_EQ(decoded, "\xEF\xBF\xBD");
      continue;
    }
    const auto reference = ConvertByIconv(one, "CP1251", "UTF-8");
    ASSERT_TRUE(reference) << "byte " << b;
    EXPECT_EQ(decoded, *reference) << "byte " << b;
    all += one;
  }
  std::string back;
  AppendWindows1251(back, DecodeWindows1251(all));
  EXPECT_EQ(back, all);
}

TEST(DecodeWindows1251, ReportLikeText) {
  EXPECT_EQ(DecodeWindows1251(""), "");
  EXPECT_EQ(DecodeWindows1251("M \xCC+ \xB9\xA8\xB8\r\n\r\n"), "M М+ №Ёё\r\n\r\n");
  EXPECT_EQ(DecodeWindows1251(std::string("a\0b", 3)), std::string("a\0b", 3));
}
