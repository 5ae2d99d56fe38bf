/*
 * Holds the JSON writer to the exact bytes that nlohmann::json produces for the same data. Small
 * helpers write a single number or string into a fresh buffer, and the tests compare that text
 * with the library's dump. Numbers and strings are tried one at a time, then a nested document is
 * written call by call and compared with the same tree built in the library.
 */
#include "ui/cli/json_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

using nlohmann::ordered_json;

// What the library's compact dump writes for `value`, as karkas-cli wrote its JSON before.
static std::string LibraryBytes(const ordered_json& value) {
  return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

static std::string WrittenNumber(double value) {
  std::string out;
  JsonWriter w{out};
  WriteNumber(w, value);
  return out;
}

static std::string WrittenString(std::string_view text) {
  std::string out;
  JsonWriter w{out};
  WriteString(w, text);
  return out;
}

// Compares texts, not values, which tells -0.0 from 0.0 and lets NaN be checked although it never
// equals itself.
TEST(JsonWriter, EveryKindOfDoubleAsTheLibraryWritesIt) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                -1.0,
                                0.1,
                                0.5,
                                1e-5,
                                1e-4,
                                1.5e-4,
                                0.001,
                                123456789012345.0,
                                1e15,
                                1e16,
                                1.5e16,
                                1e17,
                                1e21,
                                1e22,
                                1e100,
                                1e308,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                3.552713678800501e-15,
                                -36.947324575871306,
                                1200.3500735104167,
                                0.9,
                                1.0 / 3,
                                2.0 / 3,
                                inf,
                                -inf,
                                std::nan("")};
  for (int e = -30; e <= 30; ++e) {
    // Each power of ten is joined by its nearest neighbours on both sides, where the shortest
    // digits change abruptly and the choice of notation may switch.
    const double p = std::pow(10.0, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, inf), -p / 2});
  }
  // A fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 bits(36);
  for (int i = 0; i < 100000; ++i) {
    // Any 64-bit pattern is taken as a double, which reaches extreme exponents, subnormals,
    // infinities and NaNs.
    const double v = std::bit_cast<double>(bits());
    values.push_back(v);
    // The shift leaves 53 bits, which a double holds exactly. Dividing by 2 to the power i % 80
    // then spreads the values from large integers to small fractions; at i = 53 they are all below
    // 1.
    values.push_back(std::ldexp(static_cast<double>(bits() >> 11), -static_cast<int>(i % 80)));
  }
  // ASSERT stops at the first mismatch instead of printing one for each of some 200,000 values.
  for (const double v : values) ASSERT_EQ(WrittenNumber(v), LibraryBytes(v)) << v;
}

TEST(JsonWriter, TextsEscapedAndMalformedBytesReplacedAsTheLibraryDoes) {
  // The text with a zero byte is given its length, since a plain literal would end at that byte.
  const std::vector<std::string> texts = {
      "",
      "plain ASCII, with / and ~ and \x7f",
      "Расчет успешно выполнен. Сформирован файл Статический расчет рамы Петров ПП гр 3ПГ311.txt",
      "«—» №, € and 😀",
      "quote \" backslash \\ end",
      "\b\f\n\r\t and \x01\x1f",
      std::string("a\0b", 3),
      "lone \xff and \xfe byte",
      "cut short \xd0",
      "cut short \xe2\x80",
      "overlong \xc0\xaf and \xe0\x80\xaf",
      "surrogate \xed\xa0\x80",
      "beyond U+10FFFF \xf4\x90\x80\x80",
      "\xd0\xd0\x9f continuation missing, then valid",
      "\x80\x80 stray continuations",
  };
  for (const std::string& t : texts) EXPECT_EQ(WrittenString(t), LibraryBytes(t)) << t;
}

// Commas between members and elements, none after a key or at an empty container's start.
TEST(JsonWriter, NestedObjectsAndArraysAsTheLibraryWritesThem) {
  std::string out;
  JsonWriter w{out};
  BeginObject(w);
  WriteMember(w, "caption", "текст");
  WriteKey(w, "empty_object");
  BeginObject(w);
  EndObject(w);
  WriteKey(w, "empty_array");
  BeginArray(w);
  EndArray(w);
  WriteKey(w, "rows");
  BeginArray(w);
  for (int i = 0; i < 3; ++i) {
    BeginObject(w);
    WriteMember(w, "section", i);
    // Above 2147483647, so it comes out right only if the writer keeps the value unsigned.
    WriteMember(w, "line", 4000000000u);
    WriteKey(w, "M");
    const std::vector<double> m = {1.0 * i, 0.5, -2.25};
    WriteNumbers(w, m);
    WriteMember(w, "holds", i % 2 == 0);
    WriteMember(w, "reason", nullptr);
    EndObject(w);
  }
  // An empty array after other elements needs a comma before it but none inside.
  BeginArray(w);
  EndArray(w);
  const std::vector<std::string> lines = {"a", "б"};
  WriteStrings(w, lines);
  EndArray(w);
  WriteMember(w, "last", 0.9);
  EndObject(w);

  // ordered_json keeps keys in the order they were added, as the writer does; the library's plain
  // json would sort them.
  ordered_json rows = ordered_json::array();
  for (int i = 0; i < 3; ++i)
    rows.push_back({{"section", i},
                    {"line", 4000000000u},
                    {"M", {1.0 * i, 0.5, -2.25}},
                    {"holds", i % 2 == 0},
                    {"reason", nullptr}});
  rows.push_back(ordered_json::array());
  // Becomes an array of two strings because `rows` is an array; on an object, push_back would take
  // the pair as a key and its value.
  rows.push_back({"a", "б"});
  const ordered_json tree = {{"caption", "текст"},
                             {"empty_object", ordered_json::object()},
                             {"empty_array", ordered_json::array()},
                             {"rows", rows},
                             {"last", 0.9}};
  EXPECT_EQ(out, LibraryBytes(tree));
}
