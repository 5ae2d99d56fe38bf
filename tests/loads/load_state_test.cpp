#include <cmath>
#include <limits>

#include "tests/loads/load_test_frame.h"

// The run never clears the state between cases: each case must write all 46 values, so a
// state full of NaN must come out identical to one built from zero.
TEST(LoadState, EveryCaseOverwritesAllValues) {
  const FrameInput in = ExampleFrame();
  const ElementTable table = BuildElementTable(in);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (LoadCase c : LoadCasesInRunOrder) {
    LoadState fresh, dirty;
    for (auto& m : dirty.ElementMoments) m = {nan, nan, nan};
    dirty.SectionN.fill(nan);
    dirty.SectionQ.fill(nan);
    BuildLoadState(c, in, table, fresh);
    BuildLoadState(c, in, table, dirty);
    for (int k = 1; k <= ElementCount; ++k)
      ExpectOrdinates(dirty.ElementMoments[k], fresh.ElementMoments[k].MStart,
                      fresh.ElementMoments[k].MMid, fresh.ElementMoments[k].MEnd);
    ExpectSections(dirty.SectionN, fresh.SectionN);
    ExpectSections(dirty.SectionQ, fresh.SectionQ);
  }
}

// The numbers are the loads as entered, never the factored wind loads.
TEST(LoadLine, ItemsOfEachCase) {
  FrameInput in = ExampleFrame();
  in.qr = 3.5;
  struct Case {
    LoadCase c;
    std::vector<LineItem> items;
  };
  const Case cases[] = {
      {LoadCase::SelfWeight,
       {std::string("Нагрузка от собственного веса шатра (qс.в.="), 3.5, std::string("кН/м)")}},
      {LoadCase::Snow, {std::string("Снеговая нагрузка (qснег ="), 7.0, std::string("кН/м)")}},
      {LoadCase::Wind,
       {std::string("Ветровая нагрузка (Fветр.="), 10.0, std::string("кН,  qветр.="), 2.5,
        std::string("кН/м)")}},
      {LoadCase::CraneVertical,
       {std::string("Вертикальная крановая нагрузка (Dmax ="), 100.0, std::string("кН, Dmin="),
        40.0, std::string("кН)")}},
      {LoadCase::CraneHorizontal,
       {std::string("Горизонтальная крановая нагрузка (T="), 10.0, std::string("кН)")}},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildLoadLine(c.c, in), c.items);
}
