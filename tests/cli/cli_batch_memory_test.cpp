// A large group in karkas-cli --batch takes no more memory than a small one: every row is read,
// run and written before the next, and only the names already written are kept.

#include <gtest/gtest.h>

#include "tests/cli/cli_process.h"

TEST(CliBatchMemory, AHundredThousandRowsStayUnder32MegabytesResident) {
#ifdef KARKAS_SANITIZE
  GTEST_SKIP() << "the sanitizers' own memory is not the program's";
#endif
  constexpr int Rows = 100000, Names = 5000;
  // Five thousand students, each twenty times over: every row is computed in full, the first of
  // each name writes its report and the others clash with it, so the run writes five thousand
  // reports and a summary row for all of them.
  std::string csv = "name,group,Hl,Il,bl,Hu,Iu,bu,L,Ig,qr,qs,Fw,qw,Dmax,Dmin,T\r\n";
  for (int i = 0; i < Rows; ++i)
    csv += "Студент " + std::to_string(i % Names) +
           " А.Б.,3ПГ311,10,8,1,4,2,0.5,24,5,10,5,3,2,100,40,10\r\n";
  ScratchDirectory work;
  WriteBytes(work.Path / "group.csv", csv);
  std::filesystem::create_directory(work.Path / "reports");
  const CliResult r =
      RunCli({"--batch", "group.csv", "--dir", "reports", "--summary", "summary.csv"}, work.Path);
  EXPECT_EQ(r.Status, 1) << r.Err;
  const std::vector<std::string> lines = SplitLines(r.Out);
  ASSERT_EQ(lines.size(), Rows + 1u);
  EXPECT_EQ(lines.back(),
            "Итого: записано 5000, остановлено на исходных данных 0, не записано 0, совпадений "
            "имен 95000.");
  EXPECT_EQ(lines[Names - 1], "5001: Статический расчет рамы Студент 4999 А.Б. гр 3ПГ311.txt");
  EXPECT_EQ(lines[Rows - 1],
            "100001: совпадает с именем отчета строки 5001, не записан: "
            "Статический расчет рамы Студент 4999 А.Б. гр 3ПГ311.txt");
  EXPECT_EQ(ListNames(work.Path / "reports").size(), std::size_t{Names});
  EXPECT_EQ(SplitLines(ReadBytes(work.Path / "summary.csv")).size(), Rows + 1u);
  EXPECT_GT(r.PeakKib, 0);
  EXPECT_LT(r.PeakKib, 32 * 1024) << "peak resident size in KiB";
}
