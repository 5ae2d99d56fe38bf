#include "input_notes/slip_notes.h"

#include <algorithm>
#include <array>

#include "input_notes/leading_number.h"
#include "report/number_text.h"

// The ways of writing a box's unit after its number that the reading rightly leaves unread,
// Cyrillic and Latin, by the unit the box's label names. A moment of inertia takes any one
// unit: the usual ones of a section's moment of inertia, with or without "^".
struct UnitSpellings {
  std::string_view Unit;
  std::array<std::string_view, 15> Spellings;
};
static constexpr std::array<UnitSpellings, 4> UnitTable = {{
    {"м", {"м", "m"}},
    {"кН", {"кН", "кн", "kN", "kn"}},
    {"кН/м", {"кН/м", "кн/м", "kN/m", "kn/m"}},
    {"",
     {"см4", "см^4", "см⁴", "мм4", "мм^4", "мм⁴", "м4", "м^4", "м⁴", "cm4", "cm^4", "mm4", "mm^4",
      "m4", "m^4"}},
}};

static std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The unit, or the unit closed by an abbreviation's point ("м.").
static bool IsUnit(std::string_view unit, std::string_view rest) {
  if (rest.ends_with('.')) rest.remove_suffix(1);
  if (rest.empty()) return false;  // the table's unused places
  for (const UnitSpellings& u : UnitTable)
    if (u.Unit == unit)
      return std::find(u.Spellings.begin(), u.Spellings.end(), rest) != u.Spellings.end();
  return false;
}

static std::string NumberText(double value) {
  char digits[32];
  return std::string(digits, WriteDouble(digits, digits + sizeof digits, value).ptr);
}

std::vector<std::string> NoteUnreadTexts(std::span<const TypedNumber> typed) {
  std::vector<std::string> notes;
  for (const TypedNumber& box : typed) {
    const LeadingNumber number = ScanLeadingNumber(box.Text);
    if (number.Value == 0 || HasDecimalComma(box.Text)) continue;
    const std::string_view rest = TrimBlanks(box.Text.substr(number.End));
    if (rest.empty() || IsUnit(box.Unit, rest)) continue;
    notes.push_back("В поле " + std::string(box.Symbol) + " прочитано " + NumberText(number.Value) +
                    ", остальное («" + std::string(rest) + "») отброшено");
  }
  return notes;
}

// A proportion the course's frames keep: First stands above Second, or below it; a frame
// that breaks it is noted with What, then both values.
struct ValueOf {
  std::string_view Symbol;
  double FrameInput::*Field;
};
struct ProportionRule {
  std::string_view What;
  ValueOf First;
  ValueOf Second;
  bool FirstGreater;  // the slip is First > Second; otherwise First < Second
  std::string_view Unit;
};
static constexpr std::array<ProportionRule, 6> ProportionRules = {{
    {"Верхняя часть колонны шире нижней",
     {"bu", &FrameInput::bu},
     {"bl", &FrameInput::bl},
     true,
     "м"},
    {"Верхняя часть колонны выше нижней",
     {"Hu", &FrameInput::Hu},
     {"Hl", &FrameInput::Hl},
     true,
     "м"},
    {"Пролет рамы меньше ширины нижней части колонны",
     {"L", &FrameInput::L},
     {"bl", &FrameInput::bl},
     false,
     "м"},
    {"Минимальная вертикальная крановая нагрузка больше максимальной",
     {"Dmin", &FrameInput::Dmin},
     {"Dmax", &FrameInput::Dmax},
     true,
     "кН"},
    {"Горизонтальная крановая нагрузка больше максимальной вертикальной",
     {"T", &FrameInput::T},
     {"Dmax", &FrameInput::Dmax},
     true,
     "кН"},
    {"Момент инерции нижней части колонны меньше, чем верхней",
     {"Il", &FrameInput::Il},
     {"Iu", &FrameInput::Iu},
     false,
     ""},
}};

static std::string ValueText(const ValueOf& v, const FrameInput& in, std::string_view unit) {
  std::string text = std::string(v.Symbol) + " = " + NumberText(in.*v.Field);
  if (!unit.empty()) text += " " + std::string(unit);
  return text;
}

std::vector<std::string> NoteProportions(const FrameInput& in) {
  std::vector<std::string> notes;
  for (const ProportionRule& rule : ProportionRules) {
    const double first = in.*rule.First.Field, second = in.*rule.Second.Field;
    if (rule.FirstGreater ? !(first > second) : !(first < second)) continue;
    notes.push_back(std::string(rule.What) + ": " + ValueText(rule.First, in, rule.Unit) + ", " +
                    ValueText(rule.Second, in, rule.Unit));
  }
  return notes;
}

std::vector<std::string> NoteSlips(std::span<const TypedNumber> typed, const FrameInput& in) {
  std::vector<std::string> notes = NoteUnreadTexts(typed);
  for (std::string& note : NoteProportions(in)) notes.push_back(std::move(note));
  return notes;
}
