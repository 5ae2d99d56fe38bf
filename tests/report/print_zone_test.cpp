#include <gtest/gtest.h>

#include <string>

#include "report/report_file.h"

TEST(EndLine, BlankLineIsCrLfAndResetsTheColumn) {
  ReportFile f;
  EndLine(f);
  EXPECT_EQ(f.Bytes, "\r\n");
  PutText(f, "abc");
  EndLine(f);
  EXPECT_EQ(f.Bytes, "\r\nabc\r\n");
  EXPECT_EQ(f.Column, 1);
}

struct ZoneCase {
  const char* name;
  int textLength;  // characters written from column 1 before the zone move
  int nextColumn;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }

class NextZoneMove : public testing::TestWithParam<ZoneCase> {};

// The move always goes to the zone after the one holding the current column, also from a
// zone's first column; an item ending in a zone's last column therefore skips a zone.
TEST_P(NextZoneMove, ReachesTheFollowingZone) {
  const ZoneCase& c = GetParam();
  ReportFile f;
  const std::string text(c.textLength, 'x');
  PutText(f, text);
  NextZone(f);
  EXPECT_EQ(f.Column, c.nextColumn);
  EXPECT_EQ(f.Bytes, text + std::string(c.nextColumn - 1 - c.textLength, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextZoneMove,
    testing::Values(ZoneCase{"AtLineStart", 0, 15}, ZoneCase{"InsideFirstZone", 5, 15},
                    ZoneCase{"EndsOneBeforeZoneEnd", 12, 15}, ZoneCase{"FillsFirstZone", 14, 29},
                    ZoneCase{"NineteenCharacters", 19, 29},
                    ZoneCase{"EndsInLastColumnOfZone", 28, 43}, ZoneCase{"EndsPastZoneEnd", 29, 43},
                    ZoneCase{"FarRight", 97, 99}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Columns count characters, not bytes: a Cyrillic title of 19 characters is 19 columns wide.
TEST(NextZone, CountsCharactersNotBytes) {
  ReportFile f;
  PutText(f, "Высота (пролет) [м]");
  NextZone(f);
  EXPECT_EQ(f.Column, 29);
  EXPECT_EQ(f.Bytes.size(), 28u);
}

// An empty text writes nothing, and the zone move after it leaves one zone empty.
TEST(NextZone, EmptyTextLeavesAZoneFree) {
  ReportFile f;
  PutText(f, std::string(42, 'x'));
  PutText(f, "");
  EXPECT_EQ(f.Column, 43);
  NextZone(f);
  EXPECT_EQ(f.Column, 57);
  PutText(f, "");
  NextZone(f);
  EXPECT_EQ(f.Column, 71);
  EXPECT_EQ(f.Bytes, std::string(42, 'x') + std::string(28, ' '));
}
