#include "rigid_links/link_stiffness.h"

#include <algorithm>
#include <cmath>

#include "report/number_forms.h"

static constexpr int LinkElements[] = {2, 3, 8, 9};

// A row whose every value prints as 0.000 has no scale to compare against.
static constexpr double PrintedZero = 0.0005;

// The largest difference of two rows over sections 1..8, in percent of the largest magnitude
// of `printed`; 0 for a row that prints as zeros.
static double RowDifferencePercent(const PerSection& printed, const PerSection& stiffer) {
  double largest = 0, difference = 0;
  for (int s = 1; s <= SectionCount; ++s) {
    largest = std::max(largest, std::fabs(printed[s]));
    difference = std::max(difference, std::fabs(printed[s] - stiffer[s]));
  }
  // The two maxima may come from different sections. A largest magnitude of 200 with a largest
  // difference of 1.5 gives 0.75 percent. The zero test also keeps the division from meeting a
  // zero row.
  return largest < PrintedZero ? 0 : 100 * difference / largest;
}

LinkStiffness CheckLinkStiffness(const FrameInput& in, const FrameSolution& solution) {
  ElementTable stiffer = solution.Table;
  for (int k : LinkElements) stiffer.EJ[k] = stiffer.EJ[k] * StifferLinks;
  const FrameSolution again = SolveFrameOver(in, stiffer);
  LinkStiffness result;
  for (std::size_t c = 0; c < solution.Cases.size() && c < again.Cases.size(); ++c) {
    const CaseSolution& a = solution.Cases[c];
    const CaseSolution& b = again.Cases[c];
    if (!a.Solved || !b.Solved) continue;
    for (const auto row : {&SectionForces::M, &SectionForces::N, &SectionForces::Q})
      result.LargestPercent =
          std::max(result.LargestPercent, RowDifferencePercent(a.Forces.*row, b.Forces.*row));
  }
  result.Warns = result.LargestPercent > 100 * LinkDifferenceShare;
  if (result.Warns)
    result.Warning =
        "Внимание: жесткие вставки и консоли (EJ = " + ApplyDigitPattern(RigidStiffness, "0") +
        ") здесь не жестче колонн и ригеля: с вставками в миллион раз жестче "
        "усилия отличаются до " +
        ApplyDigitPattern(result.LargestPercent, "0.0") +
        " %. Введите моменты инерции в м^4 или в относительных единицах, как в "
        "примере: 8, 2, 5.";
  return result;
}
