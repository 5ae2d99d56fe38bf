#include "report/visible_text.h"

#include <gtest/gtest.h>

struct VisibleCase {
  const char* Title;
  std::string Text, Shown;
};

void PrintTo(const VisibleCase& c, std::ostream* os) { *os << c.Title; }

class VisibleTextOf : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleTextOf, WritesOutWhatATerminalWouldObey) {
  EXPECT_EQ(VisibleText(GetParam().Text), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleTextOf,
    testing::Values(
        VisibleCase{"PlainTextAndCyrillic", "M 228.909 Петров ё №", "M 228.909 Петров ё №"},
        VisibleCase{"TitleAndClearScreen", "M \x1b]0;x\x07\x1b[2J 1", "M \\x1b]0;x\\x07\\x1b[2J 1"},
        VisibleCase{"NulTabAndDelete", std::string("a\0b\tc\x7f", 6), "a\\x00b\\x09c\\x7f"},
        VisibleCase{"C1Controls",
                    "\xc2\x85\xc2\x9b"
                    "2J\xc2\xa0",
                    "\\u0085\\u009b2J\xc2\xa0"},
        VisibleCase{"BytesOutsideUtf8", "\xff\xd0 \xed\xa0\x80", "\\xff\\xd0 \\xed\\xa0\\x80"},
        // What shows nothing but changes the text: a byte order mark inside it, a zero-width
        // space, a right-to-left override that would show "vonteP" for "Petrov".
        VisibleCase{"InvisibleFormatCharacters", "\uFEFFname a\u200Bb \u202Evorte",
                    "\\ufeffname a\\u200bb \\u202evorte"}),
    [](const auto& tested) { return std::string(tested.param.Title); });
