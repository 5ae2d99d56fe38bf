#pragma once

#include <gtest/gtest.h>

#include "loads/load_state.h"

// The frame of the worked examples: e = 0.25, ek = 0.4.
inline FrameInput ExampleFrame() {
  FrameInput in;
  in.Hl = 10;
  in.Il = 8;
  in.bl = 1;
  in.Hu = 4;
  in.Iu = 2;
  in.bu = 0.5;
  in.L = 24;
  in.Ig = 5;
  in.qr = 10;
  in.qs = 7;
  in.Fw = 10;
  in.qw = 2.5;
  in.Dmax = 100;
  in.Dmin = 40;
  in.T = 10;
  return in;
}

inline LoadState Build(LoadCase c, const FrameInput& in) {
  LoadState s;
  BuildLoadState(c, in, BuildElementTable(in), s);
  return s;
}

inline void ExpectOrdinates(const MomentOrdinates& m, double a, double b, double c) {
  EXPECT_EQ(m.MStart, a);
  EXPECT_EQ(m.MMid, b);
  EXPECT_EQ(m.MEnd, c);
}

inline void ExpectSections(const PerSection& v, const PerSection& expected) {
  for (int s = 1; s <= SectionCount; ++s) EXPECT_EQ(v[s], expected[s]) << "section " << s;
}
