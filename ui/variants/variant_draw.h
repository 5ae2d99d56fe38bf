#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ui/run/form_texts.h"
#include "ui/variants/variant_ranges.h"

// The variants of a group drawn from the teacher's ranges: each a frame the program solves in
// every load case without a warning or a note on a slip (frames whose proportions the notes
// question are drawn again), each differing from every other one in at least two boxes. The
// draw is std::mt19937_64, whose every output the C++ standard defines, mapped to the values
// by this file alone, so the same ranges, students and seed give the same variants on Linux,
// on Windows and in WebAssembly.

struct VariantGroup {
  std::string Group;
  std::vector<std::string> Names;  // one variant per name, in this order
};

// The value index of each box, in the order of NumberBoxes.
using VariantChoice = std::array<std::uint64_t, NumberBoxes.size()>;

struct DrawnVariants {
  std::vector<VariantChoice> Choices;  // one per name
  std::string Fault;  // why the ranges did not give them all, for the teacher; empty when they did
};

DrawnVariants DrawVariants(const VariantRanges& ranges, const VariantGroup& group,
                           std::uint64_t seed);

// A number in [0, n) from the generator, the same on every platform: outputs at or above the
// largest multiple of n are drawn again, so every number is equally likely.
std::uint64_t DrawBelow(std::mt19937_64& generator, std::uint64_t n);

// The window's texts of a variant: the student's name and group and the fifteen values.
FormTexts VariantForm(const VariantRanges& ranges, const std::string& name,
                      const std::string& group, const VariantChoice& choice);
