#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <system_error>
#include <string>
#include <vector>

#include "method_checks/trace_content.h"
#include "report/number_text.h"
#include "tests/method_checks/checks_fixture.h"
#include "tests/report/iconv_1251.h"
#include "tests/support/example_results.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden_file.h"
#include "tests/support/inexact_frame.h"
#include "tests/support/same_bits.h"

// The trace as UTF-8 lines.
static std::vector<std::string> TraceLines(const FrameInput& in, const FrameSolution& run) {
  const auto utf8 = ConvertByIconv(RenderTrace(in, run, ""), "CP1251", "UTF-8");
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

TEST(Trace, ExampleFrameMatchesTheGoldenFile) {
  const FrameInput in = ExampleFrame();
  EXPECT_EQ(MismatchWithGolden("example/trace", RenderTrace(in, ComputedRun(in).Solution, ""),
                               GoldenForm::Windows1251Text),
            "");
}

// What the golden file shows agrees with the numbers worked out by hand for this frame: the
// unit ordinates, the coefficients and the redundants.
TEST(Trace, ExampleFrameShowsTheWorkedNumbers) {
  const FrameInput in = ExampleFrame();
  const std::string golden = GoldenBytes("example/trace", GoldenForm::Windows1251Text);
  const std::vector<std::string> lines =
      SplitCrLfLines(ConvertByIconv(golden, "CP1251", "UTF-8").value_or(""));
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
  if (check == &CaseCheckFigures::Horizontal)
    return "Статическая проверка нагрузок, горизонтальные силы";
  if (check == &CaseCheckFigures::Vertical)
    return "Статическая проверка нагрузок, вертикальные силы";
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

// A printed number of a formula, "(-12.25)" or "0.0000367552".
static double FormulaValue(std::string token) {
  if (token.starts_with('(')) token = token.substr(1, token.size() - 2);
  const bool negative = token.starts_with('-');
  if (negative) token.erase(0, 1);
  double v = 0;
  EXPECT_TRUE(ReadDouble(token.data(), token.data() + token.size(), v).ec == std::errc()) << token;
  return negative ? -v : v;
}

// Each coefficient and free term as the trace computes it: its elements' products, added in
// order, are the sum the canonical system formed, bit for bit; and as it prints it: every
// product re-evaluated from its printed length, EJ and ordinates, and the printed products
// added, give the printed values to the six digits shown.
TEST(Trace, TheProductsOfEachSumAddUpToItsPrintedValue) {
  for (const FrameInput& in : {ExampleFrame(), InexactFrame()}) {
    const FrameSolution run = ComputedRun(in).Solution;
    const TraceContent trace = BuildTraceContent(in, run, "");
    for (const TraceCase& c : trace.Cases)
      for (int i = 1; i <= 3; ++i) {
        for (int k = 1; k <= 3; ++k) {
          double sum = 0;
          for (int e = 1; e <= 10; ++e)
            sum = sum + trace.CoefficientProducts[i][k].Terms[e].Product;
          EXPECT_TRUE(SameBits(sum, c.Coefficients[i][k])) << i << k;
          EXPECT_TRUE(SameBits(trace.CoefficientProducts[i][k].Sum, c.Coefficients[i][k]));
        }
        double sum = 0;
        for (int e = 1; e <= 10; ++e) sum = sum + c.FreeTermProducts[i].Terms[e].Product;
        EXPECT_TRUE(SameBits(sum, c.FreeTerms[i])) << i;
      }

    const std::vector<std::string> lines = TraceLines(in, run);
    const std::regex product(R"(^ *(\d+): (\S+)/\(6\*(\S+)\)\*\((\S+)\*(\S+) \+ 4\*(\S+)\*(\S+) )"
                             R"(\+ (\S+)\*(\S+)\) = (\S+)$)");
    const std::regex sum(R"(^   ([dD]\d\S?P?) = (\S+) $)");
    std::size_t sums = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      if (!lines[n].starts_with("Коэффициент d") && !lines[n].starts_with("Свободный член D"))
        continue;
      double total = 0, magnitude = 0;
      std::size_t m = n + 1;
      for (; m < lines.size() && !lines[m].starts_with("   "); ++m) {
        std::string line = lines[m];
        if (m + 1 < lines.size() && lines[m + 1].starts_with("        "))
          line += " " + lines[++m].substr(8);
        std::smatch f;
        ASSERT_TRUE(std::regex_match(line, f, product)) << line;
        double v[10];
        for (int j = 2; j <= 10; ++j) v[j - 1] = FormulaValue(f[j]);
        const double l = v[1], ej = v[2];
        const double terms =
            std::fabs(v[3] * v[4]) + std::fabs(4 * v[5] * v[6]) + std::fabs(v[7] * v[8]);
        const double again = l / (6 * ej) * (v[3] * v[4] + 4 * v[5] * v[6] + v[7] * v[8]);
        EXPECT_NEAR(again, v[9], 2e-5 * terms * l / (6 * ej)) << line;
        total += v[9];
        magnitude = std::max(magnitude, std::fabs(v[9]));
      }
      std::smatch s;
      ASSERT_TRUE(std::regex_match(lines.at(m), s, sum)) << lines.at(m);
      EXPECT_NEAR(FormulaValue(s[2]), total, 1e-5 * magnitude) << lines[n];
      ++sums;
    }
    EXPECT_EQ(sums, 9 + 5 * 3u);  // every coefficient once, every case's three free terms
  }
}
