/*
 * Builds the state of one load case from a frame input and compares it by exact equality, without
 * tolerance, so expected values must be exactly representable.
 */
#pragma once

#include <gtest/gtest.h>

#include "loads/load_state.h"
#include "tests/support/example_frame.h"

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

/* Sections count from 1: entry 0 is a filler, never compared, and {} expects zeros throughout. */
inline void ExpectSections(const PerSection& v, const PerSection& expected) {
  for (int s = 1; s <= SectionCount; ++s) EXPECT_EQ(v[s], expected[s]) << "section " << s;
}
