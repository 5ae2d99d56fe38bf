/*
 * Reads the teacher's table of allowed values, one line per number box, into BoxValues from which
 * value number i can be written out as text. ReadVariantRanges splits each line into cells,
 * ReadRangeRow finds the box and passes the cells to ReadRange or ReadList, and both read numbers
 * with ReadDecimal and bring them to one power of ten with Align. Values stay whole mantissas with
 * a shared exponent, so counting steps and comparing values is exact. Faults in the lines are
 * gathered, so one pass can report several.
 */
#include "ui/variants/variant_ranges.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "report/text_lines.h"
#include "report/visible_text.h"

// The positions matter: cells are filled in this order, and the row readers take cells[0] as the
// box, 1 to 3 as the range and 4 as the list.
static constexpr std::array<std::string_view, 5> RangeColumns = {"box", "lowest", "highest", "step",
                                                                 "values"};
static constexpr std::array<std::string_view, 4> RangeNumberColumns = {"lowest", "highest", "step",
                                                                       "values"};

// A value as typed: digits, at most one point, an optional exponent; at most 15 significant
// digits, since the report prints no more and a longer value would not read back from it.
namespace {
struct TypedDecimal {
  std::int64_t Mantissa = 0;
  int Exponent = 0;
};
}  // namespace

static constexpr std::size_t SignificantDigits = 15;
// Measured on the text without an exponent: 1e19 takes 20 characters and passes, 1e20 takes 21 and
// does not.
static constexpr std::size_t LongestText = 20;

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Writes the value out in full, without an exponent. For 1250 and -2 the point gives 12.50 and the
// erase leaves 12.5; for 1200 and -2 the bare point goes too, leaving 12. For 5 and -3 three zeros
// go in front, 0005, so that a digit stands before the point: 0.005. Zeros are cut only after a
// point, so 25 and 2 give 2500.
static std::string DecimalText(std::int64_t mantissa, int exponent) {
  std::string digits = std::to_string(mantissa < 0 ? -mantissa : mantissa);
  if (exponent >= 0) {
    digits.append(std::size_t(exponent), '0');
  } else {
    const std::size_t fraction = std::size_t(-exponent);
    if (digits.size() <= fraction) digits.insert(0, fraction - digits.size() + 1, '0');
    digits.insert(digits.size() - fraction, ".");
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
  }
  return mantissa < 0 ? "-" + digits : digits;
}

enum class DecimalFault { None, NotANumber, Zero, Negative, TooPrecise, TooLong };

// The decimal `text` spells, or why it is not one the program would take from the teacher.
static std::optional<TypedDecimal> ReadDecimal(std::string_view text, std::string& fault,
                                               DecimalFault& kind) {
  // Traced on 0.0250e3: the digits are 00250 with exponent -4, e3 makes it -1, the leading zeros
  // go, the trailing zero moves into the exponent, and 25 with exponent 0 remains.
  kind = DecimalFault::None;
  const std::string shown = "«" + VisibleText(text) + "»";
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::string digits;
  int exponent = 0;
  bool point = false;
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
    if (text[i] == '.') {
      point = true;
      continue;
    }
    digits += text[i];
    if (point) --exponent;
  }
  if (!digits.empty() && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t k = i + 1;
    const bool down = k < text.size() && text[k] == '-';
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) ++k;
    int power = 0;
    const std::size_t start = k;
    // At most four digits are read, which keeps power small; a fifth leaves i short of the end,
    // and the text counts as no number. So does an e with no digits after it, as i then stays at
    // the e.
    for (; k < text.size() && IsDigit(text[k]) && k - start < 4; ++k)
      power = power * 10 + (text[k] - '0');
    if (k > start) {
      exponent += down ? -power : power;
      i = k;
    }
  }
  if (digits.empty() || i != text.size()) {
    kind = DecimalFault::NotANumber;
    fault = shown + " не число (целая часть от дробной отделяется точкой или запятой)";
    return std::nullopt;
  }
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  // Zero is tested before the sign, so -0 is reported as zero.
  if (digits.empty()) {
    kind = DecimalFault::Zero;
    fault = "значение " + shown + " равно нулю, а нуль программа не принимает (поле станет «" +
            std::string(NoValueMark) + "»)";
    return std::nullopt;
  }
  if (negative) {
    kind = DecimalFault::Negative;
    fault = "значение " + shown +
            " отрицательно: размеры, моменты инерции и нагрузки "
            "задания больше нуля";
    return std::nullopt;
  }
  // Trailing zeros move into the exponent before the digits are counted, so 1500 has two
  // significant digits.
  const std::size_t zeros = digits.size() - 1 - digits.find_last_not_of('0');
  digits.resize(digits.size() - zeros);
  exponent += int(zeros);
  if (digits.size() > SignificantDigits) {
    kind = DecimalFault::TooPrecise;
    fault = "в значении " + shown + " больше 15 значащих цифр, а отчет печатает не больше 15";
    return std::nullopt;
  }
  // At most 15 digits are left here, so they fit std::int64_t.
  const TypedDecimal d{std::stoll(digits), exponent};
  if (DecimalText(d.Mantissa, d.Exponent).size() > LongestText) {
    kind = DecimalFault::TooLong;
    fault = "значение " + shown + " без показателя степени длиннее " + std::to_string(LongestText) +
            " знаков";
    return std::nullopt;
  }
  return d;
}

// The values brought to one exponent, the smallest of theirs; false where a mantissa would
// not fit.
static bool Align(std::vector<TypedDecimal>& values, int& exponent) {
  // There must be at least one value. 1.5, 3 and 0.25 arrive as 15, 3 and 25 with exponents -1, 0
  // and -2, and leave as 150, 300 and 25 with -2.
  exponent = values.front().Exponent;
  for (const TypedDecimal& d : values) exponent = std::min(exponent, d.Exponent);
  for (TypedDecimal& d : values) {
    for (; d.Exponent > exponent; --d.Exponent) {
      // Tested before multiplying: a mantissa up to 1e17 gives at most 1e18, which std::int64_t
      // holds. On false some values are already scaled, so they must not be used.
      if (d.Mantissa > std::int64_t(1e17)) return false;
      d.Mantissa *= 10;
    }
  }
  return true;
}

static std::string UnknownBox(std::string_view name) {
  std::string message = "неизвестное поле «" + VisibleText(name) + "»";
  for (const NumberBox& box : NumberBoxes)
    if (SameIgnoringCase(box.Symbol, name))
      return message + " (может быть, " + std::string(box.Symbol) +
             "? строчные и прописные буквы различаются)";
  message += "; поля называются так:";
  for (const NumberBox& box : NumberBoxes) message.append(" ").append(box.Symbol);
  return message;
}

static constexpr std::string_view MixedKinds =
    "нужен либо диапазон (lowest, highest и step), либо список значений (values), но не оба";

static bool ReadRange(const std::array<std::string, 5>& cells, BoxValues& box, std::string& fault) {
  if (cells[1].empty() || cells[2].empty() || cells[3].empty()) {
    fault = "у диапазона нужны все три числа: lowest, highest и step";
    return false;
  }
  std::vector<TypedDecimal> bounds;
  DecimalFault kind = DecimalFault::None;
  for (std::size_t k = 1; k <= 2; ++k) {
    const std::optional<TypedDecimal> d = ReadDecimal(cells[k], fault, kind);
    if (!d) return false;
    bounds.push_back(*d);
  }
  const std::optional<TypedDecimal> step = ReadDecimal(cells[3], fault, kind);
  // By now kind speaks of the step alone, since ReadDecimal resets it on each call and both bounds
  // have passed.
  if (kind == DecimalFault::Zero)
    fault = "шаг равен нулю: значения диапазона не различались бы";
  else if (kind == DecimalFault::Negative)
    fault = "шаг " + cells[3] + " отрицателен: значения идут от lowest вверх к highest";
  else if (!step)
    fault = "шаг: " + fault;
  if (!step) return false;
  bounds.push_back(*step);
  if (!Align(bounds, box.Exponent)) {
    fault = "числа диапазона слишком различны по числу знаков";
    return false;
  }
  if (bounds[0].Mantissa > bounds[1].Mantissa) {
    fault = "наименьшее значение " + cells[1] + " больше наибольшего " + cells[2];
    return false;
  }
  box.First = bounds[0].Mantissa;
  box.Step = bounds[2].Mantissa;
  // Whole division drops a last partial step: 1 to 2 by 0.3 aligns to 10, 20 and 3, so Count is 10
  // / 3 + 1 = 4 and the values are 1, 1.3, 1.6 and 1.9. The step is above zero because ReadDecimal
  // refuses zero and negatives.
  box.Count = std::uint64_t((bounds[1].Mantissa - bounds[0].Mantissa) / box.Step) + 1;
  return true;
}

static bool ReadList(const std::string& cell, BoxValues& box, std::string& fault) {
  std::vector<TypedDecimal> values;
  std::vector<std::string> texts;
  for (std::size_t i = cell.find_first_not_of(" \t"); i != std::string::npos;
       i = cell.find_first_not_of(" \t", i)) {
    const std::size_t end = std::min(cell.find_first_of(" \t", i), cell.size());
    texts.push_back(cell.substr(i, end - i));
    DecimalFault kind = DecimalFault::None;
    const std::optional<TypedDecimal> d = ReadDecimal(texts.back(), fault, kind);
    if (!d) return false;
    values.push_back(*d);
    i = end;
  }
  // Mantissas can be compared only after this: 2 and 20 are both read as mantissa 2.
  if (!Align(values, box.Exponent)) {
    fault = "значения списка слишком различны по числу знаков";
    return false;
  }
  for (std::size_t k = 0; k < values.size(); ++k) {
    // A repeat would give one value two indices, and the draw tells variants apart by index alone.
    for (std::size_t j = 0; j < k; ++j)
      if (values[j].Mantissa == values[k].Mantissa) {
        fault = "значение " + texts[k] + " повторяется в списке (оно равно " + texts[j] + ")";
        return false;
      }
    box.List.push_back(values[k].Mantissa);
  }
  box.Count = box.List.size();
  return true;
}

// One line of the file: its box (NumberBoxes.size() where it names none), and its range or
// list; false with `fault` set.
static bool ReadRangeRow(const std::array<std::string, 5>& cells, std::size_t& box,
                         BoxValues& values, std::string& fault) {
  const auto found = std::find_if(NumberBoxes.begin(), NumberBoxes.end(),
                                  [&](const NumberBox& b) { return b.Symbol == cells[0]; });
  box = std::size_t(found - NumberBoxes.begin());
  if (found == NumberBoxes.end()) {
    fault = cells[0].empty() ? "поле не названо (столбец box пуст)" : UnknownBox(cells[0]);
    return false;
  }
  // The prefix is set on success too, so the return value, not an empty fault, tells how the row
  // went.
  fault = std::string(found->Symbol) + ": ";
  std::string why;
  const bool range = !cells[1].empty() || !cells[2].empty() || !cells[3].empty();
  const bool list = !cells[4].empty();
  bool read = false;
  if (range && list)
    why = MixedKinds;
  else if (range)
    read = ReadRange(cells, values, why);
  else if (list)
    read = ReadList(cells[4], values, why);
  else
    why = "нет ни диапазона (lowest, highest и step), ни списка значений (values)";
  fault += why;
  return read;
}

VariantRanges ReadVariantRanges(GroupBytes source) {
  VariantRanges ranges;
  GroupFile file = OpenGroupFile(std::move(source), RangeColumns, RangeNumberColumns);
  ranges.Encoding = file.Encoding;
  ranges.Separator = file.Separator;
  if (!file.Fault.empty()) {
    ranges.Faults.push_back(file.Fault);
    return ranges;
  }
  // A header of box;values sets column[0] to 0 and column[4] to 1; an entry left unset keeps its
  // cell empty in every row.
  std::array<std::optional<std::size_t>, 5> column;
  for (std::size_t k = 0; k < file.Columns.size(); ++k)
    column[std::size_t(std::find(RangeColumns.begin(), RangeColumns.end(), file.Columns[k]) -
                       RangeColumns.begin())] = k;
  if (!column[0]) {
    ranges.Faults.push_back("в строке заголовка нет столбца box: box;lowest;highest;step;values");
    return ranges;
  }
  // Zero means the box has had no line yet. The line is recorded even if its values were faulty,
  // so such a box is not also reported as missing, and a second line for it counts as a repeat.
  std::array<unsigned, NumberBoxes.size()> lineOf{};
  GroupRow row;
  while (ReadGroupRow(file, row)) {
    const std::string where = "строка " + std::to_string(row.Line) + ": ";
    if (!row.Fault.empty()) {
      ranges.Faults.push_back(where + row.Fault);
      continue;
    }
    std::array<std::string, 5> cells;
    for (std::size_t k = 0; k < cells.size(); ++k)
      if (column[k]) cells[k] = TrimmedCell(row.Cells[*column[k]]);
    std::size_t box = 0;
    BoxValues values;
    std::string fault;
    const bool read = ReadRangeRow(cells, box, values, fault);
    if (box < NumberBoxes.size() && lineOf[box] != 0) {
      ranges.Faults.push_back(where + std::string(NumberBoxes[box].Symbol) +
                              ": поле уже задано в строке " + std::to_string(lineOf[box]));
      continue;
    }
    if (box < NumberBoxes.size()) lineOf[box] = row.Line;
    if (read)
      ranges.Boxes[box] = std::move(values);
    else
      ranges.Faults.push_back(where + fault);
  }
  if (!file.Fault.empty()) ranges.Faults.push_back(file.Fault);
  ranges.DecimalCommaRead = file.DecimalCommaRead;
  std::string missing;
  for (std::size_t k = 0; k < NumberBoxes.size(); ++k)
    if (lineOf[k] == 0)
      missing += (missing.empty() ? "" : ", ") + std::string(NumberBoxes[k].Symbol);
  if (!missing.empty())
    ranges.Faults.push_back(
        (missing.find(',') == std::string::npos ? "нет строки поля " : "нет строк полей ") +
        missing +
        " (значение, которое не меняется, задается списком из "
        "одного)");
  return ranges;
}

// The index must be below Count. With First 10, Step 3 and Exponent -1, i = 2 gives mantissa 16
// and the text 1.6.
std::string BoxValueText(const BoxValues& values, std::uint64_t i) {
  const std::int64_t mantissa =
      values.List.empty() ? values.First + std::int64_t(i) * values.Step : values.List[i];
  return DecimalText(mantissa, values.Exponent);
}
