#include <gtest/gtest.h>

#include "model/element_table.h"

static FrameInput Frame(double bl, double bu) {
  FrameInput in;
  in.Hl = 10;
  in.Il = 1;
  in.bl = bl;
  in.Hu = 4;
  in.Iu = 0.2;
  in.bu = bu;
  in.L = 24;
  in.Ig = 2;
  return in;
}

TEST(ElementTable, HandCheckedFrame) {
  const ElementTable t = BuildElementTable(Frame(1, 0.5));
  EXPECT_EQ(t.ek, 0.4);
  EXPECT_EQ(t.e, 0.25);
  const PerElement length = {0, 10, 0.25, 0.4, 4, 12, 12, 4, 0.25, 0.4, 10};
  const PerElement ej = {0, 1, 1000000, 1000000, 0.2, 2, 2, 0.2, 1000000, 1000000, 1};
  for (int k = 1; k <= ElementCount; ++k) {
    EXPECT_EQ(t.Length[k], length[k]) << "element " << k;
    EXPECT_EQ(t.EJ[k], ej[k]) << "element " << k;
  }
}

// The offset keeps its sign: equal widths give zero-length step links, a wider upper part a
// negative length. The rigid elements keep their stiffness whatever the inputs.
TEST(ElementTable, StepLinkFollowsSignedOffset) {
  struct Case {
    double bl, bu, e;
  };
  for (const Case c : {Case{1, 1, 0}, Case{0.5, 1, -0.25}, Case{1.5, 0.5, 0.5}}) {
    const ElementTable t = BuildElementTable(Frame(c.bl, c.bu));
    EXPECT_EQ(t.e, c.e);
    EXPECT_EQ(t.Length[2], c.e);
    EXPECT_EQ(t.Length[8], c.e);
    for (int k : {2, 3, 8, 9}) EXPECT_EQ(t.EJ[k], 1000000) << "element " << k;
  }
}

// Right-hand columns run upward, against the section numbering: 5 and 7 are element ends,
// 6 and 8 element starts.
TEST(SectionOrdinates, PickTheElementEndOfEachSection) {
  ElementDiagrams d{};
  for (int k = 1; k <= ElementCount; ++k) d[k] = {100.0 * k + 1, 100.0 * k + 2, 100.0 * k + 3};
  const std::array<double, SectionCount + 1> expected = {0,   101, 103,  401, 403,
                                                         703, 701, 1003, 1001};
  for (int s = 1; s <= SectionCount; ++s) {
    const SectionOrdinate o = SectionOrdinates[s];
    EXPECT_EQ(OrdinateAt(d[o.Element], o.End), expected[s]) << "section " << s;
  }
}
