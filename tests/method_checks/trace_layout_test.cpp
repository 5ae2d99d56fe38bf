#include "method_checks/trace_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/text_lines.h"
#include "tests/report/iconv_1251.h"
#include "tests/support/file_bytes.h"

// A small trace of made-up numbers, one case solved and one not.
static TraceContent SmallTrace() {
  TraceContent t;
  t.StudentName = "Иванов И.И.";
  t.GroupName = "ПГС-41";
  t.e = 0.25;
  t.ek = -0.4;
  for (int k = 1; k <= 10; ++k) {
    t.Length[k] = k;
    t.EJ[k] = 1000000;
    for (int i = 1; i <= 3; ++i) t.Unit[i][k] = {1.0 * i, -0.5 * i, 0};
    t.Summary[k] = {6, -3, 0};
  }
  TraceCase solved;
  solved.LoadLine = {std::string("Горизонтальная крановая нагрузка (T="), 10.0, std::string("кН)")};
  solved.Coefficients[1] = {0, 0.000123456789012345, -2, 3};
  solved.Coefficients[2] = {0, -2, 5, 0};
  solved.Coefficients[3] = {0, 3, 0, 1234567.25};
  solved.FreeTerms = {0, -4.5, 0, 7};
  solved.Solved = true;
  solved.X = {0, 1, -2, 3};
  solved.Final[1] = {-1.234567890123e-7, 1, -1};  // in exponent form
  solved.Final[2] = {4e-10, -2e-10, 0};           // round-off of the diagram's sum
  solved.Checks.Deformation = CheckFigures{};
  solved.Checks.Horizontal = {-10, -10.5, 0.5, 0.025, false, 10.5};
  solved.Checks.Universal = {1e6, 1e6 + 1e-4, -1e-4, 5e-11, true, 1e6};
  TraceCase unsolved = solved;
  unsolved.Solved = false;
  unsolved.Checks.Deformation.reset();
  unsolved.Checks.Horizontal = {};
  t.Cases = {solved, unsolved};
  return t;
}

class SmallTraceLayout : public testing::Test {
 protected:
  std::string Bytes() const {
    ReportFile f;
    WriteTrace(f, SmallTrace());
    return f.Bytes;
  }
  const std::string bytes = Bytes();
  const std::vector<std::string> lines =
      SplitCrLfLines(ConvertByIconv(bytes, "CP1251", "UTF-8").value_or(""));

  // The lines from `first` on are `expected`.
  void ExpectLinesFrom(std::size_t first, const std::vector<std::string>& expected) const {
    for (std::size_t n = 0; n < expected.size(); ++n)
      EXPECT_EQ(lines.at(first + n), expected[n]) << "line " << first + n;
  }

  std::size_t IndexOf(const std::string& line, std::size_t from = 0) const {
    for (std::size_t n = from; n < lines.size(); ++n)
      if (lines[n] == line) return n;
    ADD_FAILURE() << "no line \"" << line << "\"";
    return lines.size() - 1;
  }
};

// Every character converts, every line ends in CR LF, the last one too.
TEST_F(SmallTraceLayout, IsWindows1251WithCrLfLines) {
  EXPECT_EQ(bytes.find('?'), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (const std::string& line : SplitCrLfLines(bytes))
    EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_EQ(lines.at(0), "ХОД РАСЧЕТА РАМЫ МЕТОДОМ СИЛ");
  EXPECT_EQ(lines.at(1), "Студент Иванов И.И., группа ПГС-41");
  // The quantities' names are Latin letters.
  EXPECT_NE(bytes.find("d11 = 0.000123457 \r\n"), std::string::npos);
  EXPECT_NE(bytes.find("Ms = M1 + M2 + M3"), std::string::npos);
}

// Numbers in the readable form: six significant digits, a zero before the point.
TEST_F(SmallTraceLayout, NumbersInThePrintForm) {
  EXPECT_EQ(lines.at(IndexOf("1. ТАБЛИЦА ЭЛЕМЕНТОВ") + 1),
            "e  = 0.25 м - смещение оси верхней части колонны от оси нижней, (bl - bu)/2");
  EXPECT_EQ(lines.at(IndexOf("1. ТАБЛИЦА ЭЛЕМЕНТОВ") + 2),
            "ek = -0.4 м - эксцентриситет крановой нагрузки, 0.4*bl");
  const std::size_t coefficients =
      IndexOf("Коэффициенты dik (раздел 2) и свободные члены DiP канонических уравнений:");
  // One blank after every "=", before a minus too.
  const std::vector<std::string> expected = {
      "d11 = 0.000123457 ", "d12 = -2 ", "d13 = 3 ", "D1P = -4.5 ", "d21 = -2 ",      "d22 = 5 ",
      "d23 = 0 ",           "D2P = 0 ",  "d31 = 3 ", "d32 = 0 ",    "d33 = 1234570 ", "D3P = 7 ",
  };
  ExpectLinesFrom(coefficients + 1, expected);
}

// A negative term shows its sign as the operation; the equation ends in "= 0".
TEST_F(SmallTraceLayout, WritesTheEquationsOut) {
  const std::size_t equations = IndexOf("Канонические уравнения:");
  EXPECT_EQ(lines.at(equations + 1), " 0.000123457 *X1 - 2 *X2 + 3 *X3 - 4.5 = 0");
  EXPECT_EQ(lines.at(equations + 2), "-2 *X1 + 5 *X2 + 0 *X3 + 0 = 0");
  EXPECT_EQ(lines.at(equations + 3), " 3 *X1 + 0 *X2 + 1234570 *X3 + 7 = 0");
}

// A diagram row: the element number, then start, middle and end in slots of two print zones
// from column 15; a value below 1e-9 of the diagram's largest ordinate stands as 0.
TEST_F(SmallTraceLayout, DiagramOrdinatesStandInTheirSlots) {
  const std::size_t m2 = IndexOf("Эпюра M2 от X2 = 1");
  EXPECT_EQ(lines.at(m2 + 1),
            "Элемент        начало                      середина                    конец");
  EXPECT_EQ(lines.at(m2 + 2),
            "  1            2" + std::string(26, ' ') + "-1" + std::string(27, ' ') + "0 ");
  EXPECT_EQ(lines.at(m2 + 11).substr(0, 15), " 10            ");
  const std::size_t final = IndexOf("Окончательная эпюра M = X1*M1 + X2*M2 + X3*M3 + MP");
  EXPECT_EQ(lines.at(final + 2), "  1" + std::string(11, ' ') + "-1.23457E-07 " +
                                     std::string(15, ' ') + " 1 " + std::string(25, ' ') + "-1 ");
  EXPECT_EQ(lines.at(final + 3), "  2" + std::string(12, ' ') + "0" + std::string(27, ' ') + "0" +
                                     std::string(27, ' ') + "0 ");
  const std::size_t table = IndexOf("1. ТАБЛИЦА ЭЛЕМЕНТОВ");
  EXPECT_EQ(lines.at(table + 3),
            "Элемент" + std::string(36, ' ') + "Длина" + std::string(23, ' ') + "EJ");
  EXPECT_EQ(lines.at(table + 4),
            "  1 левая нижняя часть колонны             1" + std::string(27, ' ') + "1000000 ");
}

// The difference and its share by one rule: where the difference, 1E-4 against terms of 1E6, is
// round-off and written as 0, so is its share of 5E-11; a difference that is not keeps its share.
TEST_F(SmallTraceLayout, MarksEachCheckAndSaysWhereThereIsNoSolution) {
  const std::size_t firstChecks = IndexOf("4.1. Горизонтальная крановая нагрузка (T= 10 кН)");
  const std::vector<std::string> expected = {
      "Универсальная проверка коэффициентов: выполнена",
      "    dss = S(Ms*Ms/EJ)                                    1000000 ",
      "    сумма всех dik                                       1000000 ",
      "    разность                                             0 ",
      "    относительная разность                               0 ",
      "Проверка свободных членов: выполнена",
  };
  ExpectLinesFrom(firstChecks + 1, expected);
  EXPECT_EQ(lines.at(IndexOf("Деформационная проверка: выполнена", firstChecks) + 1).substr(0, 14),
            "    S(M*Ms/EJ)");
  const std::size_t horizontal =
      IndexOf("Статическая проверка нагрузок, горизонтальные силы: не выполнена", firstChecks);
  EXPECT_EQ(lines.at(horizontal + 1),
            "    Q1 + Q8                                             -10 ");
  EXPECT_EQ(lines.at(horizontal + 4),
            "    относительная разность                               0.025 ");

  const std::size_t secondChecks = IndexOf("4.2. Горизонтальная крановая нагрузка (T= 10 кН)");
  EXPECT_EQ(lines.at(secondChecks + 11), "Деформационная проверка: нет решения");
  EXPECT_EQ(lines.at(secondChecks + 12),
            "Статическая проверка нагрузок, горизонтальные силы: выполнена");

  const std::size_t unknowns =
      IndexOf("Лишние неизвестные:", IndexOf("3.2. Горизонтальная крановая нагрузка (T= 10 кН)"));
  EXPECT_EQ(lines.at(unknowns + 1), "нет решения");
  EXPECT_EQ(lines.at(unknowns + 2),
            "Эпюра вычислена, как в отчете, с последними найденными значениями (нулями, пока их "
            "нет):");
  EXPECT_EQ(lines.at(unknowns + 3), "X1 = 1 ");
  EXPECT_EQ(lines.at(IndexOf("Лишние неизвестные:") + 1), "X1 = 1 ");
}

// A coefficient term by term: a line per element whose product is not zero, with its length,
// EJ and the ordinates multiplied, negative ones in brackets; a line too long for 100 columns
// goes on under the formula; then the sum.
TEST(TraceProducts, EachElementsProductThenTheSum) {
  TraceContent t = SmallTrace();
  SimpsonTerms& d12 = t.CoefficientProducts[1][2];
  d12.Terms[1] = {2, 4, {1, -0.5, 0}, {2, -1, 0}, 2.0 / (6 * 4) * (1 * 2 + 4 * 0.5 * 1)};
  d12.Terms[3] = {0.4, 1000000, {0, 0, 0}, {5, 5, 5}, 0};
  const double wide = -123456.789;
  d12.Terms[10] = {123.456, 8, {wide, wide, wide}, {wide, wide, wide}, 1.9052e13};
  d12.Sum = d12.Terms[1].Product + d12.Terms[10].Product;
  ReportFile f;
  WriteTrace(f, t);
  const std::vector<std::string> lines =
      SplitCrLfLines(ConvertByIconv(f.Bytes, "CP1251", "UTF-8").value_or(""));
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != "Коэффициент d12 = S(M1*M2/EJ):") ++at;
  ASSERT_LT(at + 4, lines.size());
  // The ordinates against their diagrams' largest: unit 1 has 1, so -123457 stays as it is.
  EXPECT_EQ(lines[at + 1], "  1: 2/(6*4)*(1*2 + 4*(-0.5)*(-1) + 0*0) = 0.333333");
  EXPECT_EQ(lines[at + 2],
            " 10: 123.456/(6*8)*((-123457)*(-123457) + 4*(-123457)*(-123457) + "
            "(-123457)*(-123457)) =");
  EXPECT_EQ(lines[at + 3], "        1.9052E+13");
  EXPECT_EQ(lines[at + 4], "   d12 = 1.9052E+13 ");
  for (const std::string& line : lines) EXPECT_LE(CountUtf8Characters(line), 100) << line;
}

// The trace begins with the degree of static indeterminacy and the basic system; the warning
// that the links are not rigid, where there is one, stands under the student line.
TEST(TraceHead, TheBasicSystemAndTheLinksWarning) {
  for (const std::string warning : {"", "Внимание: жесткие вставки здесь не жестче колонн."}) {
    TraceContent t = SmallTrace();
    t.LinkWarning = warning;
    ReportFile f;
    WriteTrace(f, t);
    const std::vector<std::string> lines =
        SplitCrLfLines(ConvertByIconv(f.Bytes, "CP1251", "UTF-8").value_or(""));
    const std::size_t head = warning.empty() ? 3 : 5;
    if (!warning.empty()) {
      EXPECT_EQ(lines.at(3), warning);
    }
    EXPECT_EQ(lines.at(head).substr(0, lines.at(head).find(':')),
              "Степень статической неопределимости рамы");
    EXPECT_NE(lines.at(head).find("n = 3К - Ш = 3*1 - 0 = 3"), std::string::npos);
    EXPECT_EQ(lines.at(head + 2).rfind("Основная система: ригель разрезан посередине пролета", 0),
              0u);
  }
}
