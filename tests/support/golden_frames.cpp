#include "tests/support/golden_frames.h"

#include <array>

#include "tests/support/example_frame.h"

// A fresh window with the name, the group and the fifteen number boxes, in the order of
// NumberBoxes, typed in.
static FormTexts Typed(const char* name, const char* group,
                       const std::array<const char*, 15>& values) {
  FormTexts form = InitialFormTexts();
  form.Text[1] = name;
  form.Text[2] = group;
  for (std::size_t k = 0; k < NumberBoxes.size(); ++k) form.Text[NumberBoxes[k].Box] = values[k];
  return form;
}

std::vector<GoldenFrame> GoldenFrames() {
  return {
      {"example", ExampleFrameTexts()},
      // A tall, wide frame under light roof and crane loads and a strong wind, some values
      // typed with their units.
      {"wind", Typed("Сидорова АВ", "3ПГ312",
                     {"12 м", "6", "1.25", "5", "1.5", "0.6", "30", "7", "3", "1.5", "30", "6 кН/м",
                      "60", "25", "4"})},
      // The example frame's moments of inertia in cm^4: the links are no stiffer than the
      // members.
      {"centimetres", Typed("Кузнецов ЕВ", "4ПГ401",
                            {"10", "8000000", "1", "4", "2000000", "0.5", "24", "5000000", "10",
                             "7", "10", "2.5", "100", "40", "10"})},
      // Stiff members and a step almost as wide as the lower column: every coefficient of the
      // canonical equations stays below the pivot threshold.
      {"no_solution", Typed("Иванов ИИ", "ПГС-41",
                            {"10", "1e12", "1", "4", "1e12", "0.999", "24", "1e12", "10", "7", "10",
                             "2.5", "100", "40", "10"})},
  };
}
