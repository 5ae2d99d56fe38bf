#pragma once

#include <gtest/gtest.h>

#include <cstdio>

// Exact comparison of two doubles that, on failure, shows both values to the last digit: a
// value that is rounded in another order differs only in its final bits, which the default
// six-digit output hides.
inline ::testing::AssertionResult SameBits(double actual, double expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  char text[96];
  std::snprintf(text, sizeof text, "%.17g, expected %.17g", actual, expected);
  return ::testing::AssertionFailure() << text;
}
