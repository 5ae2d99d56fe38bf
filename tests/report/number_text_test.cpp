// The C-library conversions against the C++ library's: every form the report, the summary sheet
// and the diagrams write, and the reading of typed numbers, on the edge cases and on several
// hundred thousand random doubles and texts. Natively std::to_chars and std::from_chars are
// the reference. The WebAssembly build has neither: there the test reads a reference file the
// native test wrote when KARKAS_NUMBER_REFERENCE named it, one line per sample with the digest
// of what the C++ library made of it, and holds the WebAssembly results against it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "report/number_text.h"

namespace {

struct Conversions {
  std::to_chars_result (*Shortest)(char*, char*, double);
  std::to_chars_result (*Formatted)(char*, char*, double, std::chars_format, int);
  std::from_chars_result (*Read)(const char*, const char*, double&, std::chars_format);
};

constexpr Conversions ByPrintf{WriteDoubleByPrintf, WriteDoubleByPrintf, ReadDoubleByStrtod};
#ifndef __EMSCRIPTEN__
constexpr Conversions ByLibrary{[](char* f, char* l, double x) { return std::to_chars(f, l, x); },
                                [](char* f, char* l, double x, std::chars_format fmt, int p) {
                                  return std::to_chars(f, l, x, fmt, p);
                                },
                                [](const char* f, const char* l, double& v, std::chars_format fmt) {
                                  return std::from_chars(f, l, v, fmt);
                                }};
#endif

// A double's bits and back (the WebAssembly build's C++ library has no std::bit_cast).
std::uint64_t BitsOf(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}
double DoubleOf(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

std::string Hex(std::uint64_t bits) {
  std::ostringstream out;
  out << std::hex << bits;
  return out.str();
}

// The error by name: each C library numbers them its own way.
std::string ErrorName(std::errc e) {
  if (e == std::errc()) return "ok";
  if (e == std::errc::invalid_argument) return "invalid";
  if (e == std::errc::result_out_of_range) return "range";
  if (e == std::errc::value_too_large) return "too large";
  return "other";
}

// What a reading gives, in the general format and in the fixed one: the error, the characters
// taken, and the value's bits (a value left untouched keeps the sentinel it had).
std::string Reading(const Conversions& c, const std::string& text) {
  std::string out;
  for (std::chars_format format : {std::chars_format::general, std::chars_format::fixed}) {
    double value = 7.25;
    const auto [end, error] = c.Read(text.data(), text.data() + text.size(), value, format);
    const std::uint64_t bits = std::isnan(value) ? (std::signbit(value) ? 1 : 0)  // NaN: the sign
                                                 : BitsOf(value);
    out += ErrorName(error) + "," + std::to_string(end - text.data()) + "," + Hex(bits) + ";";
  }
  return out;
}

std::string Written(std::to_chars_result r, const char* first, const char* last) {
  if (r.ec != std::errc())
    return ErrorName(r.ec) + "@" + std::to_string(r.ptr - first) + "/" +
           std::to_string(last - first);
  return std::string(first, static_cast<const char*>(r.ptr));
}

// Every conversion of one double, joined: the forms written, a buffer one character short,
// and the reading back of each form.
std::string ConvertDouble(const Conversions& c, double x) {
  std::vector<char> buffer(400);
  char* first = buffer.data();
  char* last = first + buffer.size();
  std::string out;
  const auto add = [&](std::to_chars_result r) {
    const std::string text = Written(r, first, last);
    out += text + "|" + Reading(c, text) + "|";
    return text;
  };
  const std::string shortest = add(c.Shortest(first, last, x));
  out += Written(c.Shortest(first, first + shortest.size() - 1, x), first,
                 first + shortest.size() - 1) +
         "|";
  // Beyond 1e20 a fixed form is mostly integer digits: the report's own three decimals do.
  for (int p : {0, 1, 2, 3, 6})
    if (p == 3 || !(std::fabs(x) >= 1e20))
      add(c.Formatted(first, last, x, std::chars_format::fixed, p));
  for (int p : {0, 6, 14, 16}) add(c.Formatted(first, last, x, std::chars_format::scientific, p));
  return out;
}

std::uint64_t Digest(const std::string& s) {  // FNV-1a
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
  return h;
}

std::string SampleLine(double x, const std::string& converted) {
  return "D " + Hex(BitsOf(x)) + " " + Hex(Digest(converted));
}
std::string SampleLine(const std::string& text, const std::string& read) {
  return "T " + (text.empty() ? std::string("-") : "=" + text) + " " + Hex(Digest(read));
}

#ifndef __EMSCRIPTEN__
std::vector<double> EdgeDoubles() {
  using L = std::numeric_limits<double>;
  std::vector<double> v = {0.0,
                           -0.0,
                           L::infinity(),
                           -L::infinity(),
                           L::quiet_NaN(),
                           -L::quiet_NaN(),
                           L::denorm_min(),
                           L::min(),
                           L::max(),
                           L::lowest(),
                           0.5,
                           1.5,
                           2.5,
                           -2.5,
                           0.125,
                           0.375,
                           -33.3375,
                           1e15,
                           1e16,
                           1e21,
                           1e22,
                           1e23,
                           9007199254740993.0,
                           123456789012345680.0,
                           0.0001,
                           1e-5,
                           5e-324,
                           2.0005,
                           0.1,
                           0.2,
                           0.3,
                           2.2250738585072009e-308};
  for (int e = -1074; e <= 1023; ++e) v.push_back(std::ldexp(1.0, e));
  for (int e = -323; e <= 308; ++e) {
    const double p = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
    v.insert(v.end(),
             {p, std::nextafter(p, 0.0), std::nextafter(p, L::infinity()), 5 * p, 9.5 * p, -p});
  }
  return v;
}

// Random doubles: any bit pattern (every exponent alike), and values with few digits at the
// scales a frame's inputs and forces take, where halves and short forms are common.
std::vector<double> RandomDoubles() {
  std::mt19937_64 random(20251226);
  std::vector<double> v;
  for (int i = 0; i < 120000; ++i) v.push_back(DoubleOf(random()));
  for (int i = 0; i < 120000; ++i) {
    const double digits = static_cast<double>(random() % 100000000);
    const int scale = static_cast<int>(random() % 41) - 20;
    v.push_back(digits * std::pow(10.0, scale) * (random() % 2 ? 1 : -1));
  }
  for (int i = 0; i < 20000; ++i) {
    const double whole = std::ldexp(static_cast<double>(random() >> 11), 53);
    v.push_back(whole + static_cast<double>(random() % 1000));
  }
  return v;
}

std::vector<std::string> EdgeTexts() {
  return {"1e400",
          "-1e400",
          "1e-400",
          "1e-320",
          "0e999999",
          "4.9e-324",
          "2e-324",
          "3e-324",
          "2.4703282292062327e-324",
          "2.4703282292062328e-324",
          "inf",
          "-INF",
          "Infinity",
          "infinit",
          "nan",
          "-nan(abc)",
          "NaN(a_1)",
          "nan(",
          "nan(a b)",
          "+1",
          " 1",
          "1e",
          "1e+",
          "1e+5",
          "1E-5",
          ".5",
          "5.",
          ".",
          "-",
          "",
          "0x10",
          "1.7976931348623157e308",
          "1.7976931348623158e308",
          "1.7976931348623159e308",
          "12,5",
          "-.0",
          "00012.500e0001",
          "1..2",
          "1e5.5",
          "9007199254740993",
          "0.000000000000000000000000000000000001e36"};
}

// Random texts from the characters a number, a word or a typing slip is made of.
std::vector<std::string> RandomTexts() {
  static constexpr std::string_view alphabet = "0123456789012345678900..eeE+--infatyINF()_x,";
  std::mt19937_64 random(1226);
  std::vector<std::string> v;
  for (int i = 0; i < 60000; ++i) {
    std::string s(random() % 14, ' ');
    for (char& ch : s) ch = alphabet[random() % alphabet.size()];
    v.push_back(s);
  }
  return v;
}

// The samples in shards, which ctest runs side by side.
constexpr int Shards = 8;
class NumberText : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Shards, NumberText, testing::Range(0, Shards));

std::string ReferencePath(const std::string& path, int shard) {
  return path + "-" + std::to_string(shard);
}

// Every sample of the shard converted both ways; the first few differences are shown whole.
TEST_P(NumberText, PrintfAndStrtodGiveTheLibrarysResults) {
#ifdef _WIN32
  GTEST_SKIP() << "MinGW's strtod does not round every decimal to the nearest double; the "
                  "printf conversions serve the WebAssembly build, whose C library does";
#endif
  std::vector<double> doubles = EdgeDoubles();
  const std::vector<double> random = RandomDoubles();
  doubles.insert(doubles.end(), random.begin(), random.end());
  std::vector<std::string> texts = EdgeTexts();
  const std::vector<std::string> randomTexts = RandomTexts();
  texts.insert(texts.end(), randomTexts.begin(), randomTexts.end());

  int differences = 0;
  std::ostringstream reference;
  for (std::size_t i = GetParam(); i < doubles.size(); i += Shards) {
    const double x = doubles[i];
    const std::string expected = ConvertDouble(ByLibrary, x);
    const std::string got = ConvertDouble(ByPrintf, x);
    if (got != expected && ++differences <= 5)
      ADD_FAILURE() << Hex(BitsOf(x)) << "\n expected " << expected << "\n got      " << got;
    reference << SampleLine(x, expected) << "\n";
  }
  for (std::size_t i = GetParam(); i < texts.size(); i += Shards) {
    const std::string expected = Reading(ByLibrary, texts[i]);
    const std::string got = Reading(ByPrintf, texts[i]);
    if (got != expected && ++differences <= 10)
      ADD_FAILURE() << "\"" << texts[i] << "\": expected " << expected << ", got " << got;
    reference << SampleLine(texts[i], expected) << "\n";
  }
  EXPECT_EQ(differences, 0);
  if (const char* path = std::getenv("KARKAS_NUMBER_REFERENCE"))
    std::ofstream(ReferencePath(path, GetParam())) << reference.str();
}
#else
constexpr int Shards = 8;
class NumberText : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Shards, NumberText, testing::Range(0, Shards));

// Each line: "D <bits> <digest>" or "T =<text> <digest>" ("T - <digest>" for an empty text).
TEST_P(NumberText, PrintfAndStrtodGiveTheLibrarysResults) {
  const std::string path = KARKAS_NUMBER_REFERENCE "-" + std::to_string(GetParam());
  std::ifstream in(path);
  ASSERT_TRUE(in) << path << " cannot be read: the native test writes it (scripts/test-web)";
  std::string expected;
  int lines = 0, differences = 0;
  while (std::getline(in, expected)) {
    ++lines;
    const std::string input = expected.substr(2, expected.rfind(' ') - 2);
    std::string got;
    if (expected[0] == 'D') {
      const double x = DoubleOf(std::stoull(input, nullptr, 16));
      got = SampleLine(x, ConvertDouble(ByPrintf, x));
    } else {
      const std::string text = input == "-" ? std::string() : input.substr(1);
      got = SampleLine(text, Reading(ByPrintf, text));
    }
    if (got != expected && ++differences <= 10)
      ADD_FAILURE() << "expected " << expected << ", got " << got;
  }
  EXPECT_GT(lines, 1000) << path;
  EXPECT_EQ(differences, 0);
}
#endif

}  // namespace
