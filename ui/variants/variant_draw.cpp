/*
 * Draws one variant per student by trial: a random value index for each box, then checks that put
 * unsuitable frames back. DrawVariants first makes sure the ranges hold enough combinations, then
 * compares each draw with the accepted ones and runs the full calculation on it through
 * VariantForm and JudgeFrame. One generator serves all students in order, so a refused draw also
 * moves the sequence on: changing a check, the order of the boxes or the list of names can change
 * later variants for the same seed.
 */
#include "ui/variants/variant_draw.h"

#include <algorithm>
#include <limits>
#include <set>

#include "report/report_file.h"
#include "rigid_links/link_stiffness.h"
#include "ui/run/run.h"

// n must be above zero, as it is a divisor. With n = 10 the largest output ends in 5, so limit is
// that output less 5 and the outputs below it fall into whole tens; the six from limit up are
// drawn again.
std::uint64_t DrawBelow(std::mt19937_64& generator, std::uint64_t n) {
  constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t limit = most - most % n;
  for (;;)
    if (const std::uint64_t r = generator(); r < limit) return r % n;
}

FormTexts VariantForm(const VariantRanges& ranges, const std::string& name,
                      const std::string& group, const VariantChoice& choice) {
  FormTexts form = InitialFormTexts();
  form.Text[1] = name;
  form.Text[2] = group;
  for (std::size_t k = 0; k < NumberBoxes.size(); ++k)
    form.Text[NumberBoxes[k].Box] = BoxValueText(ranges.Boxes[k], choice[k]);
  return form;
}

// Why a frame drawn was put back.
enum class Refusal { None, Refused, NoSolution, LinksNotRigid, SlipNote, TooClose, Count };

// The form is a copy because the calculation writes to it, and the report is dropped on return.
// The end of the run is tested first, since the solution and the notes are filled only by a run
// that got that far.
static Refusal JudgeFrame(FormTexts form) {
  ReportFile report;
  const RunOutcome outcome = RunCalculationInMemory(form, report);
  if (outcome.End != RunEnd::ReportWritten) return Refusal::Refused;
  if (!std::all_of(outcome.Solution.Cases.begin(), outcome.Solution.Cases.end(),
                   [](const CaseSolution& c) { return c.Solved; }))
    return Refusal::NoSolution;
  if (CheckLinkStiffness(outcome.Input, outcome.Solution).Warns) return Refusal::LinksNotRigid;
  // A note would tell the student that the frame handed out looks like a slip.
  if (!outcome.Notes.empty()) return Refusal::SlipNote;
  return Refusal::None;
}

// Two variants that differ in one box or none share the choice with that box left out: the
// set holds, for every variant, its fifteen choices each with one box blanked.
using NearKeys = std::set<std::pair<std::size_t, VariantChoice>>;

// The box index is part of the key because 0 is also a real value index. With three boxes, (0,5,2)
// without its second and (4,0,2) without its first both become (0,0,2), though they differ in two
// boxes. An equal choice is caught at k = 0.
static bool IsFarFromAll(const NearKeys& keys, VariantChoice choice) {
  for (std::size_t k = 0; k < choice.size(); ++k) {
    const std::uint64_t kept = choice[k];
    choice[k] = 0;
    if (keys.count({k, choice}) != 0) return false;
    choice[k] = kept;
  }
  return true;
}

static void AddKeys(NearKeys& keys, VariantChoice choice) {
  for (std::size_t k = 0; k < choice.size(); ++k) {
    const std::uint64_t kept = choice[k];
    choice[k] = 0;
    keys.insert({k, choice});
    choice[k] = kept;
  }
}

// So many draws in a row that give nothing new end the search: the ranges hold too few frames.
static constexpr unsigned DrawsWithoutVariant = 20000;

static std::string ShortOfVariants(std::size_t made, std::size_t wanted,
                                   const std::array<unsigned, std::size_t(Refusal::Count)>& why) {
  std::string text = "составлено вариантов: " + std::to_string(made) + " из " +
                     std::to_string(wanted) + "; следующего не нашлось за " +
                     std::to_string(DrawsWithoutVariant) + " попыток подряд, в них";
  const std::array<const char*, std::size_t(Refusal::Count)> words = {
      "",
      "программа не приняла бы данные",
      "нет решения хотя бы одного загружения",
      "жесткие вставки не жестче колонн",
      "программа отметила бы возможную ошибку ввода",
      "отличаются от другого варианта меньше чем в двух полях"};
  bool first = true;
  for (std::size_t r = 1; r < words.size(); ++r) {
    if (why[r] == 0) continue;
    text += (first ? " " : ", ") + std::string(words[r]) + ": " + std::to_string(why[r]);
    first = false;
  }
  return text + ". Расширьте диапазоны или уменьшите число вариантов";
}

DrawnVariants DrawVariants(const VariantRanges& ranges, const VariantGroup& group,
                           std::uint64_t seed) {
  DrawnVariants drawn;
  // Frames the ranges hold, up to the count wanted: fewer than that can never be enough.
  const std::uint64_t wanted = group.Names.size();
  // Multiplies the counts but stops at wanted + 1, so the product cannot run away. With 30 names
  // and counts 5, 4 and 3 it goes 5, 20, 31, and later boxes are passed over.
  std::uint64_t frames = 1;
  for (const BoxValues& box : ranges.Boxes)
    if (frames <= wanted)
      frames = box.Count > wanted ? wanted + 1 : std::min(frames * box.Count, wanted + 1);
  if (frames < wanted) {
    drawn.Fault = "разных сочетаний значений в диапазонах: " + std::to_string(frames) +
                  ", а вариантов нужно " + std::to_string(group.Names.size());
    return drawn;
  }
  std::mt19937_64 generator(seed);
  NearKeys keys;
  for (const std::string& name : group.Names) {
    std::array<unsigned, std::size_t(Refusal::Count)> why{};
    for (unsigned draw = 0;; ++draw) {
      // The choices found so far stay in drawn beside the fault.
      if (draw == DrawsWithoutVariant) {
        drawn.Fault = ShortOfVariants(drawn.Choices.size(), group.Names.size(), why);
        return drawn;
      }
      VariantChoice choice;
      for (std::size_t k = 0; k < choice.size(); ++k)
        choice[k] = DrawBelow(generator, ranges.Boxes[k].Count);
      // The comparison comes first because it is far cheaper than solving the frame.
      Refusal refusal = IsFarFromAll(keys, choice) ? Refusal::None : Refusal::TooClose;
      if (refusal == Refusal::None)
        refusal = JudgeFrame(VariantForm(ranges, name, group.Group, choice));
      if (refusal != Refusal::None) {
        ++why[std::size_t(refusal)];
        continue;
      }
      AddKeys(keys, choice);
      drawn.Choices.push_back(choice);
      break;
    }
  }
  return drawn;
}
