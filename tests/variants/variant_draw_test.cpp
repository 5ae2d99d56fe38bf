// Variants drawn from ranges: the same for the same seed on every platform, every one a frame
// the program solves without a warning, no two alike in fewer than two boxes.

#include "ui/variants/variant_draw.h"

#include <gtest/gtest.h>

#include <set>

#include "report/report_file.h"
#include "rigid_links/link_stiffness.h"
#include "tests/variants/variants_fixture.h"
#include "ui/run/run.h"
#include "ui/variants/variant_files.h"

TEST(VariantDraw, TheSameSeedGivesTheSameVariantsAndAnotherSeedOthers) {
  const VariantRanges ranges = RangesOf(ExampleRangesBytes());
  const VariantGroup group = GroupOf(NumberedNames(30));
  const DrawnVariants first = DrawVariants(ranges, group, 2027);
  ASSERT_EQ(first.Fault, "");
  ASSERT_EQ(first.Choices.size(), 30u);
  EXPECT_EQ(DrawVariants(ranges, group, 2027).Choices, first.Choices);
  EXPECT_NE(DrawVariants(ranges, group, 2028).Choices, first.Choices);
}

// The generator's outputs are fixed by the C++ standard and their mapping to values by the
// draw: the file is byte for byte the one the native build wrote, under Wine and in
// WebAssembly as well.
TEST(VariantDraw, TheFileOfASeedIsTheSameOnEveryPlatform) {
  const VariantRanges ranges = RangesOf(ExampleRangesBytes());
  const VariantGroup group = GroupOf({"Петров ПП", "Смирнова АВ", "Кузнецов ЕВ", "Алексеева ОН"});
  EXPECT_EQ(WriteVariantsFile(ranges, group, DrawVariants(ranges, group, 2027)),
            ReadBytes(KARKAS_EXAMPLE_VARIANTS));
}

// Outputs at or above the largest multiple of n are drawn again: for n just above half the
// range that is every output from n on, and every other one is taken as it is.
TEST(VariantDraw, DrawBelowTakesOnlyOutputsBelowTheLargestMultiple) {
  const std::uint64_t n = (std::uint64_t(1) << 63) + 1;
  std::mt19937_64 drawn(11), raw(11);
  for (int i = 0; i < 100; ++i) {
    std::uint64_t r = raw();
    while (r >= n) r = raw();
    EXPECT_EQ(DrawBelow(drawn, n), r);
  }
  std::mt19937_64 small(11);
  for (int i = 0; i < 1000; ++i) EXPECT_LT(DrawBelow(small, 7), 7u);
  std::mt19937_64 one(11);
  EXPECT_EQ(DrawBelow(one, 1), 0u);
}

static unsigned BoxesApart(const VariantChoice& a, const VariantChoice& b) {
  unsigned apart = 0;
  for (std::size_t k = 0; k < a.size(); ++k) apart += a[k] != b[k];
  return apart;
}

TEST(VariantDraw, EveryVariantIsSolvedInEveryCaseAndFarFromEveryOther) {
  const VariantRanges ranges = RangesOf(ExampleRangesBytes());
  const VariantGroup group = GroupOf(NumberedNames(300));
  const DrawnVariants drawn = DrawVariants(ranges, group, 7);
  ASSERT_EQ(drawn.Fault, "");
  ASSERT_EQ(drawn.Choices.size(), 300u);
  for (std::size_t v = 0; v < drawn.Choices.size(); ++v) {
    FormTexts form = VariantForm(ranges, group.Names[v], group.Group, drawn.Choices[v]);
    for (std::size_t k = 0; k < NumberBoxes.size(); ++k)
      ASSERT_LT(drawn.Choices[v][k], ranges.Boxes[k].Count);
    ReportFile report;
    const RunOutcome outcome = RunCalculationInMemory(form, report);
    ASSERT_EQ(outcome.End, RunEnd::ReportWritten) << v << ": " << form.Label25;
    for (const CaseSolution& c : outcome.Solution.Cases) EXPECT_TRUE(c.Solved) << v;
    EXPECT_TRUE(form.SurfaceLines.empty()) << v;
    EXPECT_FALSE(CheckLinkStiffness(outcome.Input, outcome.Solution).Warns) << v;
    EXPECT_EQ(outcome.Notes, std::vector<std::string>{}) << v;
    for (std::size_t w = 0; w < v; ++w)
      ASSERT_GE(BoxesApart(drawn.Choices[v], drawn.Choices[w]), 2u) << v << " and " << w;
  }
}

// Ranges that hold too few frames say so instead of handing out two alike.
TEST(VariantDraw, TooFewFramesAreSaid) {
  const VariantRanges ranges = RangesOf(ExampleFrameRangesWith({{"L", "18;30;6;"}}));
  ASSERT_EQ(ranges.Faults, std::vector<std::string>{});
  EXPECT_EQ(DrawVariants(ranges, GroupOf(NumberedNames(4)), 1).Fault,
            "разных сочетаний значений в диапазонах: 3, а вариантов нужно 4");
  // Three frames, but any two of them differ in L alone.
  const std::string fault = DrawVariants(ranges, GroupOf(NumberedNames(2)), 1).Fault;
  EXPECT_NE(fault.find("составлено вариантов: 1 из 2; следующего не нашлось за 20000 попыток "
                       "подряд"),
            std::string::npos)
      << fault;
  EXPECT_NE(fault.find("отличаются от другого варианта меньше чем в двух полях"), std::string::npos)
      << fault;
}

// Moments of inertia in cm^4 make the rigid links as soft as the columns: no such variant.
TEST(VariantDraw, FramesWhoseLinksAreNotRigidAreNotHandedOut) {
  const VariantRanges ranges = RangesOf(ExampleFrameRangesWith(
      {{"Il", ";;;8000000 9000000"}, {"Iu", ";;;2000000 3000000"}, {"Ig", ";;;5000000 6000000"}}));
  ASSERT_EQ(ranges.Faults, std::vector<std::string>{});
  const std::string fault = DrawVariants(ranges, GroupOf(NumberedNames(3)), 1).Fault;
  EXPECT_NE(fault.find("жесткие вставки не жестче колонн"), std::string::npos) << fault;
}

// Ranges that overlap where a course's frames keep an order (Dmin below Dmax, the upper part
// of the column below and narrower than the lower) give only frames that keep it.
TEST(VariantDraw, FramesThatANoteWouldQuestionAreDrawnAgain) {
  const VariantRanges ranges = RangesOf(ExampleFrameRangesWith({{"Dmin", "40;120;20;"},
                                                                {"Dmax", "60;100;20;"},
                                                                {"Hu", "4;12;2;"},
                                                                {"bu", ";;;0.5 1 1.5"},
                                                                {"qr", "8;12;1;"}}));
  ASSERT_EQ(ranges.Faults, std::vector<std::string>{});
  const VariantGroup group = GroupOf(NumberedNames(20));
  const DrawnVariants drawn = DrawVariants(ranges, group, 3);
  ASSERT_EQ(drawn.Fault, "");
  for (std::size_t v = 0; v < drawn.Choices.size(); ++v) {
    FormTexts form = VariantForm(ranges, group.Names[v], group.Group, drawn.Choices[v]);
    ReportFile report;
    const RunOutcome outcome = RunCalculationInMemory(form, report);
    EXPECT_LE(outcome.Input.Dmin, outcome.Input.Dmax) << v;
    EXPECT_LE(outcome.Input.Hu, outcome.Input.Hl) << v;
    EXPECT_LE(outcome.Input.bu, outcome.Input.bl) << v;
    EXPECT_EQ(outcome.Notes, std::vector<std::string>{}) << v;
  }
  // With no frame that keeps them, the teacher is told why.
  const std::string fault =
      DrawVariants(RangesOf(ExampleFrameRangesWith({{"Dmin", "200;300;50;"}, {"T", "8;12;1;"}})),
                   GroupOf(NumberedNames(2)), 3)
          .Fault;
  EXPECT_NE(fault.find("программа отметила бы возможную ошибку ввода"), std::string::npos) << fault;
}
