#include "ui/report_check/report_check.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "files/pending_file.h"
#include "report/case_blocks.h"
#include "report/number_text.h"
#include "report/report_head.h"
#include "report/text_lines.h"
#include "report/windows_1251.h"
#include "ui/run/box_input.h"
#include "ui/run/run.h"

// Where the report puts what: learnt from the report's own writers, fed with a marker for the
// name and the group and with value 101 + k for the k-th number box, so that each number found
// in these lines tells which box it came from (the section numbers 1 to 8 are not taken for
// one).
static constexpr std::string_view NameMark = "\x01", GroupMark = "\x02";
static constexpr std::size_t MarkBase = 101;

static FrameInput MarkedInput() {
  FrameInput in;
  for (std::size_t k = 0; k < NumberBoxes.size(); ++k)
    in.*NumberBoxes[k].Field = double(MarkBase + k);
  return in;
}

// The lines of a text, each a copy, without line ends.
static std::vector<std::string> SplitLines(std::string_view text) {
  const std::vector<std::string_view> views = SplitTextLines(text);
  return std::vector<std::string>(views.begin(), views.end());
}

static std::vector<std::string> LinesOf(const ReportFile& report) {
  return SplitLines(DecodeWindows1251(report.Bytes));
}

// A number in its print form, as the whole of `text`.
static std::optional<double> ReadPrintedNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = ReadDouble(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A number in its print form that does not read back as a double: printed rounded to 15
// digits, a value at the edge of their range lands beyond it (1.79769313486232E+308).
static bool IsUnreadableNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = ReadDouble(text.data(), text.data() + text.size(), value);
  return error == std::errc::result_out_of_range && end == text.data() + text.size();
}

static std::string UnreadableValue(std::size_t box, const std::string& printed) {
  return "значение " + std::string(NumberBoxes[box].Symbol) + " напечатано как " + printed +
         " и не читается обратно: это число вне диапазона чисел double";
}

static std::vector<std::string> SplitBlanks(std::string_view line) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t start = line.find_first_not_of(' ', i);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(line.find(' ', start), line.size());
    words.emplace_back(line.substr(start, end - start));
    i = end;
  }
  return words;
}

// The texts of the number boxes as the report shows them, by box; the name and the group.
struct Recovered {
  std::array<std::string, NumberBoxes.size()> Numbers;
  std::array<bool, NumberBoxes.size()> Found{};
  std::string StudentLineRest;  // the student line after its fixed opening
  std::string NameGroupJoint;   // the fixed text between the name and the group
};

// The marked values of a line of the reference head, in order.
static std::vector<std::size_t> MarkedBoxes(const std::string& line) {
  std::vector<std::size_t> boxes;
  for (const std::string& word : SplitBlanks(line))
    if (const auto v = ReadPrintedNumber(word);
        v && *v >= MarkBase && *v < MarkBase + NumberBoxes.size() && *v == std::size_t(*v))
      boxes.push_back(std::size_t(*v) - MarkBase);
  return boxes;
}

// The student line and the input echo: the echo's numbers stand in zones, between blanks. A
// file that ends before one of them is too short to be a report: no line it lacks is named.
static std::string RecoverHead(const std::vector<std::string>& lines, Recovered& found) {
  ReportFile head;
  WriteReportHead(head, NameMark, GroupMark, MakeInputEcho(MarkedInput()));
  const std::vector<std::string> reference = LinesOf(head);
  for (std::size_t i = 0; i < reference.size(); ++i) {
    const std::string& ref = reference[i];
    const std::string where = "строка " + std::to_string(i + 1);
    const bool needed = ref.find(NameMark) != std::string::npos || !MarkedBoxes(ref).empty();
    if (needed && i >= lines.size())
      return "файл слишком короткий для отчета: строк в нем " + std::to_string(lines.size()) +
             ", а заголовок отчета занимает " + std::to_string(reference.size());
    if (const std::size_t name = ref.find(NameMark); name != std::string::npos) {
      const std::size_t group = ref.find(GroupMark);
      const std::string opening = ref.substr(0, name);
      found.NameGroupJoint = ref.substr(name + 1, group - name - 1);
      if (!lines[i].starts_with(opening))
        return where + " не начинается словами \"" + opening + "\"";
      found.StudentLineRest = lines[i].substr(opening.size());
      if (found.StudentLineRest.find(found.NameGroupJoint) == std::string::npos)
        return where + " не называет группу студента (\"" + found.NameGroupJoint + "\")";
      continue;
    }
    const std::vector<std::size_t> boxes = MarkedBoxes(ref);
    if (boxes.empty()) continue;
    std::vector<std::string> numbers;
    for (const std::string& word : SplitBlanks(lines[i]))
      if (ReadPrintedNumber(word) || IsUnreadableNumber(word)) numbers.push_back(word);
    if (numbers.size() != boxes.size())
      return where + " (исходные данные) должна содержать чисел: " + std::to_string(boxes.size()) +
             ", а в ней " + std::to_string(numbers.size());
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      if (IsUnreadableNumber(numbers[k])) return UnreadableValue(boxes[k], numbers[k]);
      found.Numbers[boxes[k]] = numbers[k];
      found.Found[boxes[k]] = true;
    }
  }
  return "";
}

// A load line: its texts stand fixed between the numbers, each number in its print form.
static std::string RecoverLoadLine(LoadCase c, const std::vector<std::string>& lines,
                                   Recovered& found) {
  const std::vector<LineItem> items = BuildLoadLine(c, MarkedInput());
  const std::string& opening = std::get<std::string>(items.front());
  const auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.starts_with(opening); });
  if (line == lines.end()) return "нет строки нагрузки \"" + opening + "...\"";
  std::string_view rest = std::string_view(*line).substr(opening.size());
  for (std::size_t k = 1; k < items.size(); k += 2) {
    const std::size_t box = std::size_t(std::get<double>(items[k])) - MarkBase;
    const std::string& after = std::get<std::string>(items[k + 1]);
    const std::size_t end = rest.find(after);
    const std::vector<std::string> words =
        SplitBlanks(rest.substr(0, end == std::string_view::npos ? 0 : end));
    if (words.size() == 1 && IsUnreadableNumber(words[0])) return UnreadableValue(box, words[0]);
    if (end == std::string_view::npos || words.size() != 1 || !ReadPrintedNumber(words[0]))
      return "в строке нагрузки \"" + opening + "...\" не читается значение " +
             std::string(NumberBoxes[box].Symbol);
    found.Numbers[box] = words[0];
    found.Found[box] = true;
    rest.remove_prefix(end + after.size());
  }
  return "";
}

// Line and column of byte `at`, and the two lines there.
static ReportComparison FirstDifference(std::string_view file, std::string_view expected,
                                        std::size_t at) {
  ReportComparison d;
  d.Verdict = ReportVerdict::Differs;
  const std::size_t lineStart = at == 0 ? 0 : file.substr(0, at).rfind('\n') + 1;
  d.Line = static_cast<unsigned>(std::count(file.begin(), file.begin() + at, '\n') + 1);
  d.Column = static_cast<unsigned>(at - lineStart + 1);
  const std::vector<std::string> fileLines = SplitLines(DecodeWindows1251(file));
  const std::vector<std::string> expectedLines = SplitLines(DecodeWindows1251(expected));
  d.HasFileLine = d.Line <= fileLines.size();
  d.HasExpectedLine = d.Line <= expectedLines.size();
  if (d.HasFileLine) d.FileLine = fileLines[d.Line - 1];
  if (d.HasExpectedLine) d.ExpectedLine = expectedLines[d.Line - 1];
  return d;
}

static ReportComparison NotAReport(std::string reason) {
  ReportComparison c;
  c.Reason = std::move(reason);
  return c;
}

// Whether a line of the text is one the program writes: a fixed line of the head, or the
// opening of the student line, of an echo line or of a load line, with a Cyrillic letter in it.
static bool HoldsReportLine(const std::vector<std::string>& lines) {
  ReportFile head;
  WriteReportHead(head, NameMark, GroupMark, MakeInputEcho(MarkedInput()));
  std::vector<std::string> openings;
  for (const std::string& ref : LinesOf(head)) {
    std::string opening = ref.substr(0, ref.find_first_of("0123456789\x01"));
    opening.erase(opening.find_last_not_of(' ') + 1);
    openings.push_back(opening);
  }
  for (LoadCase c : LoadCasesInRunOrder)
    openings.push_back(std::get<std::string>(BuildLoadLine(c, MarkedInput()).front()));
  std::erase_if(openings, [](const std::string& o) {
    return std::none_of(o.begin(), o.end(), [](char c) { return (c & 0x80) != 0; });
  });
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return std::any_of(openings.begin(), openings.end(),
                       [&](const std::string& o) { return line.starts_with(o); });
  });
}

// The file with CR LF for every LF, as the program writes its line ends; `change` says in the
// user's words what the file had instead, or stays empty.
static std::string WithCrLfEnds(std::string_view bytes, std::string& change) {
  std::string out;
  std::size_t bareLf = 0, crLf = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      const bool afterCr = i > 0 && bytes[i - 1] == '\r';
      ++(afterCr ? crLf : bareLf);
      if (!afterCr) out += '\r';
    }
    out += bytes[i];
  }
  if (bareLf > 0)
    change = crLf == 0 ? "строки кончаются LF, а не CR LF" : "часть строк кончается LF, а не CR LF";
  return out;
}

// How many CR LF the report has after the end of the file, when that is all it has more.
static std::size_t MissingFinalLineEnds(std::string_view file, std::string_view report) {
  if (report.size() <= file.size() || !report.starts_with(file)) return 0;
  std::string_view rest = report.substr(file.size());
  std::size_t count = 0;
  for (; rest.starts_with("\r\n"); rest.remove_prefix(2)) ++count;
  return rest.empty() ? count : 0;
}

// The message for line ends changed in these ways.
static std::string LineEndsMessage(std::string change, std::size_t missingAtEnd) {
  if (missingAtEnd > 0) {
    if (!change.empty()) change += ", ";
    change += missingAtEnd == 1
                  ? "в конце файла нет последнего CR LF"
                  : "в конце файла нет последних " + std::to_string(missingAtEnd) + " CR LF";
  }
  return change.empty() ? "" : "концы строк изменены: " + change;
}

RecoveredReport RecoverReport(std::string_view bytes) {
  RecoveredReport recovered;
  ReportComparison& result = recovered.Comparison;
  if (bytes.empty()) return {NotAReport("файл пуст"), {}};
  if (bytes.size() > ReportSizeLimit) return {NotAReport("файл слишком велик для отчета"), {}};
  if (bytes.find('\0') != std::string_view::npos)
    return {NotAReport("в файле нулевые байты: это не текстовый файл"), {}};
  // A report's Cyrillic in Windows-1251 is never well-formed UTF-8.
  if (IsWellFormedUtf8(bytes) &&
      std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; })) {
    if (!HoldsReportLine(SplitLines(bytes)))
      return {NotAReport("файл в кодировке UTF-8, и в нем нет ни одной строки отчета"), {}};
    return {NotAReport("файл в кодировке UTF-8, а программа пишет отчет в Windows-1251: его "
                       "пересохранили в другой кодировке"),
            {}};
  }
  std::string lineEnds;
  const std::string file = WithCrLfEnds(bytes, lineEnds);
  const std::vector<std::string> lines = SplitLines(DecodeWindows1251(file));
  Recovered found;
  std::string fault = RecoverHead(lines, found);
  for (LoadCase c : LoadCasesInRunOrder)
    if (fault.empty()) fault = RecoverLoadLine(c, lines, found);
  if (fault.empty())
    for (std::size_t k = 0; k < NumberBoxes.size(); ++k)
      if (!found.Found[k]) fault = "нет значения " + std::string(NumberBoxes[k].Symbol);
  if (!fault.empty()) return {NotAReport(fault), {}};

  // The joint may also stand inside the name: every place of it is tried, the last first,
  // and the closest of the repeated reports is the one compared.
  bool compared = false;
  std::size_t closestAt = 0;
  std::string refusal;
  const std::string& rest = found.StudentLineRest;
  for (std::size_t at = rest.rfind(found.NameGroupJoint); at != std::string::npos;
       at = at == 0 ? std::string::npos : rest.rfind(found.NameGroupJoint, at - 1)) {
    FormTexts form = InitialFormTexts();
    form.Text[1] = rest.substr(0, at);
    form.Text[2] = rest.substr(at + found.NameGroupJoint.size());
    for (std::size_t k = 0; k < NumberBoxes.size(); ++k)
      form.Text[NumberBoxes[k].Box] = found.Numbers[k];
    const FormTexts typed = form;
    // A press refuses such a name before it computes anything (a "/", a TAB or an ESC in it):
    // no report of the program has it. A "?" is where the report's code page had no letter for
    // one the student typed, not a "?" typed.
    std::string fileName = ReportFileName(form.Text[1], form.Text[2]);
    std::replace(fileName.begin(), fileName.end(), '?', '_');
    PendingFile named;
    if (!StartPendingFile(fileName, named)) {
      refusal = FileFailureMessage(named);
      continue;
    }
    ReportFile report;
    if (RunCalculationInMemory(form, report).End != RunEnd::ReportWritten) {
      refusal = form.Label25;
      continue;
    }
    const std::size_t missingAtEnd = MissingFinalLineEnds(file, report.Bytes);
    if (report.Bytes == file || missingAtEnd > 0) {
      result = ReportComparison{};
      result.LineEnds = LineEndsMessage(lineEnds, missingAtEnd);
      result.Verdict =
          result.LineEnds.empty() ? ReportVerdict::Matches : ReportVerdict::LineEndsChanged;
      recovered.Form = typed;
      return recovered;
    }
    const std::size_t differsAt =
        std::mismatch(file.begin(), file.end(), report.Bytes.begin(), report.Bytes.end()).first -
        file.begin();
    if (!compared || differsAt > closestAt) {
      result = FirstDifference(file, report.Bytes, differsAt);
      result.LineEnds = LineEndsMessage(lineEnds, 0);
      recovered.Form = typed;
      closestAt = differsAt;
      compared = true;
    }
  }
  if (compared) return recovered;
  return {NotAReport("программа не записала бы отчет с такими данными: " + refusal), {}};
}

ReportComparison CheckReport(std::string_view bytes) { return RecoverReport(bytes).Comparison; }

static std::string Quoted(const std::string& line, bool present) {
  return present ? "«" + line + "»" : "(нет такой строки)";
}

std::string DescribeComparison(const ReportComparison& c) {
  switch (c.Verdict) {
    case ReportVerdict::Matches:
      return "совпадает с расчетом";
    case ReportVerdict::LineEndsChanged:
      return c.LineEnds + "; в остальном совпадает с расчетом";
    case ReportVerdict::Differs:
      return (c.LineEnds.empty() ? "" : c.LineEnds + "; ") + "отличается от расчета в строке " +
             std::to_string(c.Line) + ", столбце " + std::to_string(c.Column) + ": в файле " +
             Quoted(c.FileLine, c.HasFileLine) + ", по расчету " +
             Quoted(c.ExpectedLine, c.HasExpectedLine);
    case ReportVerdict::NotAReport:
      break;
  }
  return "не отчет этой программы: " + c.Reason;
}
