#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "method_checks/trace_content.h"
#include "report/number_text.h"
#include "tests/method_checks/checks_fixture.h"
#include "tests/report/iconv_1251.h"
#include "tests/support/example_results.h"
#include "tests/support/file_bytes.h"

// The trace as UTF-8 lines.
static std::vector<std::string> TraceLines(const FrameInput& in, const FrameSolution& run) {
  const auto utf8 = ConvertByIconv(RenderTrace(in, run), "CP1251", "UTF-8");
  EXPECT_TRUE(utf8.has_value());
  return SplitCrLfLines(utf8.value_or(""));
}

static std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line,
                           std::size_t from = 0) {
  for (std::size_t n = from; n < lines.size(); ++n)
    if (lines[n] == line) return n;
  ADD_FAILURE() << "no line \"" << line << "\"";
  return lines.size();
}

static std::size_t Count(const std::vector<std::string>& lines, const std::string& text) {
  std::size_t n = 0;
  for (const std::string& line : lines) n += line.find(text) != std::string::npos;
  return n;
}

// The numbers of a line ("-0.5", "1.5E-07" included), after its first `skip` columns.
static std::vector<double> NumbersOf(const std::string& line, std::size_t skip = 0) {
  std::vector<double> numbers;
  std::size_t at = skip;
  while ((at = line.find_first_of("-.0123456789", at)) != std::string::npos) {
    const std::size_t end = line.find(' ', at);
    std::string token = line.substr(at, end - at);
    const bool negative = token[0] == '-';
    if (negative) token.erase(0, 1);
    if (token[0] == '.') token.insert(0, "0");
    double v = 0;
    ReadDouble(token.data(), token.data() + token.size(), v);
    numbers.push_back(negative ? -v : v);
    if (end == std::string::npos) break;
    at = end;
  }
  return numbers;
}

// The value after "name =" on a line of its own, searched from line `from` on.
static double ValueOf(const std::vector<std::string>& lines, const std::string& name,
                      std::size_t from) {
  for (std::size_t n = from; n < lines.size(); ++n)
    if (lines[n].rfind(name + " =", 0) == 0) return NumbersOf(lines[n], name.size() + 2).at(0);
  ADD_FAILURE() << "no " << name;
  return NAN;
}

static std::string GoldenBytes() {
  std::string utf8 = ReadBytes(std::string(KARKAS_TRACE_GOLDEN));
  std::string crlf;
  for (char c : utf8) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return Utf8To1251(crlf).value_or("unconvertible golden file");
}

// The golden file is the trace of the example frame in UTF-8 with LF line ends; after a
// deliberate change of the layout it is made again with
//   karkas-cli --trace (the example frame) && iconv -f cp1251 -t utf-8 | tr -d '\r'
TEST(Trace, ExampleFrameMatchesTheGoldenFile) {
  const FrameInput in = ExampleFrame();
  EXPECT_EQ(RenderTrace(in, ComputedRun(in).Solution), GoldenBytes());
}

// What the golden file shows agrees with the numbers worked out by hand for this frame: the
// unit ordinates, the coefficients and the redundants.
TEST(Trace, ExampleFrameShowsTheWorkedNumbers) {
  const FrameInput in = ExampleFrame();
  const std::vector<std::string> lines =
      SplitCrLfLines(ConvertByIconv(GoldenBytes(), "CP1251", "UTF-8").value_or(""));
  struct Row {
    const char* Diagram;
    int Element;
    std::vector<double> Ordinates;
  };
  const Row rows[] = {
      {"Эпюра M1 от X1 = 1", 1, {12, 12, 12}},
      {"Эпюра M1 от X1 = 1", 2, {12, 12.125, 12.25}},
      {"Эпюра M1 от X1 = 1", 4, {12.25, 12.25, 12.25}},
      {"Эпюра M1 от X1 = 1", 5, {12.25, 6.125, 0}},
      {"Эпюра M2 от X2 = 1", 1, {-14, -9, -4}},
      {"Эпюра M2 от X2 = 1", 2, {-4, -4, -4}},
      {"Эпюра M2 от X2 = 1", 4, {-4, -2, 0}},
      {"Эпюра M3 от X3 = 1", 3, {0, 0, 0}},
      {"Эпюра M3 от X3 = 1", 7, {1, 1, 1}},
  };
  for (const Row& r : rows) {
    const std::size_t title = IndexOf(lines, r.Diagram);
    // The title, the column heads, then one line per element.
    ASSERT_LT(title + 1 + r.Element, lines.size());
    const std::string& line = lines[title + 1 + r.Element];
    EXPECT_EQ(NumbersOf(line, 3), r.Ordinates) << r.Diagram << ", element " << r.Element;
  }

  const std::size_t selfWeight =
      IndexOf(lines, "3.1. Нагрузка от собственного веса шатра (qс.в.= 10 кН/м)");
  // Six significant digits: within half a unit of the sixth digit.
  const auto sixDigits = [](double v) { return 5e-6 * std::fabs(v); };
  const double e = 0.25;
  const double d33 = 2 * (in.Hl / in.Il + e / 1000000 + in.Hu / in.Iu + (in.L / 2) / in.Ig);
  EXPECT_NEAR(ValueOf(lines, "d33", selfWeight), d33, sixDigits(d33));
  EXPECT_NEAR(ValueOf(lines, "d23", selfWeight), -30.500002, sixDigits(30.5));
  EXPECT_NEAR(ValueOf(lines, "d32", selfWeight), -30.500002, sixDigits(30.5));
  EXPECT_EQ(ValueOf(lines, "d12", selfWeight), 0);
  // Zero by symmetry: the round-off of the sum stands as 0, and so does X1.
  EXPECT_EQ(ValueOf(lines, "d13", selfWeight), 0);
  EXPECT_EQ(ValueOf(lines, "D1P", selfWeight), 0);
  EXPECT_EQ(ValueOf(lines, "X1", selfWeight), 0);

  for (const ExampleCaseResults& worked : ExampleResults) {
    const std::size_t block =
        IndexOf(lines, worked.Case == LoadCase::SelfWeight
                           ? "3.1. Нагрузка от собственного веса шатра (qс.в.= 10 кН/м)"
                           : "3.4. Вертикальная крановая нагрузка (Dmax = 100 кН, Dmin= 40 кН)");
    for (int i = 1; i <= 3; ++i)
      EXPECT_NEAR(ValueOf(lines, "X" + std::to_string(i), block), worked.X[i - 1],
                  sixDigits(worked.X[i - 1]))
          << i;
  }
}

// Where a check's title stands in the trace.
static std::string TitleOf(CheckFigures CaseCheckFigures::*check) {
  if (check == &CaseCheckFigures::Universal) return "Универсальная проверка коэффициентов";
  if (check == &CaseCheckFigures::Column) return "Проверка свободных членов";
  if (check == &CaseCheckFigures::Horizontal) return "Статическая проверка нагрузок, горизонтальные силы";
  if (check == &CaseCheckFigures::Vertical) return "Статическая проверка нагрузок, вертикальные силы";
  return "Деформационная проверка";
}

TEST(Trace, MarksTheSpoiledCheckAndNoOther) {
  const FrameInput in = ExampleFrame();
  for (const Spoil& spoil : Spoils()) {
    SCOPED_TRACE(spoil.Title);
    FrameSolution run = ComputedRun(in).Solution;
    spoil.Apply(in, run, spoil.Case);
    const std::vector<std::string> lines = TraceLines(in, run);
    EXPECT_EQ(Count(lines, "не выполнена"), 1u);
    EXPECT_EQ(Count(lines, ": выполнена"), 5 * 5 - 1u);
    // Its own case's block of checks, which begins with "4.<case>. " and the load line.
    const std::size_t checks = IndexOf(lines, "4. ПРОВЕРКИ");
    std::size_t block = checks;
    while (block < lines.size() &&
           lines[block].rfind("4." + std::to_string(spoil.Case + 1) + ". ", 0) != 0)
      ++block;
    const std::size_t mark = IndexOf(lines, TitleOf(spoil.Fails) + ": не выполнена", block);
    EXPECT_LT(mark, block + 26);
  }
}

TEST(Trace, CasesWithoutSolutionSayItAndHaveNoDeformationCheck) {
  const FrameInput in = StiffFrame();
  const std::vector<std::string> lines = TraceLines(in, ComputedRun(in).Solution);
  EXPECT_EQ(Count(lines, "Деформационная проверка: нет решения"), 5u);
  EXPECT_EQ(Count(lines, "S(M*Ms/EJ)"), 0u);
  std::size_t from = 0;
  for (int c = 1; c <= 5; ++c) {
    from = IndexOf(lines, "Лишние неизвестные:", from) + 1;
    ASSERT_LT(from, lines.size());
    EXPECT_EQ(lines[from], "нет решения") << "case " << c;
  }
  // Every other check still holds on the stiff frame.
  EXPECT_EQ(Count(lines, "не выполнена"), 0u);
  EXPECT_EQ(Count(lines, ": выполнена"), 5 * 4u);
}

// A run that left one case unsolved (its final diagram made with the last solved redundants)
// loses that case's deformation check only.
TEST(Trace, OnlyTheUnsolvedCaseLosesItsDeformationCheck) {
  const FrameInput in = ExampleFrame();
  FrameSolution run = ComputedRun(in).Solution;
  run.Cases[2].Solved = false;
  run.Cases[2].Used = run.Cases[1].Used;
  run.Cases[2].Moments = ComputeFinalMoments(run.Cases[2].Used, run.Units, run.Cases[2].Load);
  const std::vector<std::string> lines = TraceLines(in, run);
  EXPECT_EQ(Count(lines, "Деформационная проверка: нет решения"), 1u);
  EXPECT_EQ(Count(lines, "Деформационная проверка: выполнена"), 4u);
  const std::size_t wind =
      IndexOf(lines, "4.3. Ветровая нагрузка (Fветр.= 10 кН,  qветр.= 2.5 кН/м)");
  EXPECT_EQ(IndexOf(lines, "Деформационная проверка: нет решения"), wind + 11);
  const std::size_t windCase =
      IndexOf(lines, "3.3. Ветровая нагрузка (Fветр.= 10 кН,  qветр.= 2.5 кН/м)");
  const std::size_t unknowns = IndexOf(lines, "Лишние неизвестные:", windCase);
  EXPECT_EQ(lines.at(unknowns + 1), "нет решения");
  EXPECT_EQ(ValueOf(lines, "X2", unknowns),
            ValueOf(lines, "X2", IndexOf(lines, "3.2. Снеговая нагрузка (qснег = 7 кН/м)")));
}
