/*
 * Builds a whole sheet in memory, its start and then row by row, and compares it byte for byte, so
 * quoting, separators and line ends are checked together.
 */
#include "group_file/summary_sheet.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SummarySheet, QuotesTextsKeepsFormulasOutAndWritesDecimalCommas) {
  // The cell's type decides, not its first character: the text "-" gains an apostrophe, while the
  // number -36.947324575871306 stays bare and only its point becomes a comma.
  const std::vector<SheetRow> rows = {
      {std::string("Фамилия"), std::string("Итог")},
      {2.0, std::string("Сидоров; \"староста\""), -36.947324575871306, 1e-300},
      {std::string("=1+1"), std::string("+7"), std::string("-"), std::string("@x"),
       std::string("a=b"), std::string("")},
      {0.1, -0.0, 431.0, 1e21},
      // Printed numbers keep their digits: three decimals, six significant, an exponent.
      {PrintedNumber{"0.000"}, PrintedNumber{"-36.9473"}, PrintedNumber{"1.23457E+12"}},
  };
  std::string sheet(SheetStart);
  for (const SheetRow& row : rows) AppendSheetRow(sheet, row);
  EXPECT_EQ(sheet,
            "\xEF\xBB\xBF"
            "\"Фамилия\";\"Итог\"\r\n"
            "2;\"Сидоров; \"\"староста\"\"\";-36,947324575871306;1e-300\r\n"
            "\"'=1+1\";\"'+7\";\"'-\";\"'@x\";\"a=b\";\"\"\r\n"
            "0,1;-0;431;1e+21\r\n"
            "0,000;-36,9473;1,23457E+12\r\n");
}
