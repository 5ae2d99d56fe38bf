#include "ui/cli/json_writer.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "report/windows_1251.h"

// Before a value or a key: the comma after the value before it.
static void Separate(JsonWriter& w) {
  if (w.Separate) w.Out += ',';
}

static void Open(JsonWriter& w, char bracket) {
  Separate(w);
  w.Out += bracket;
  w.Separate = false;
}

static void Close(JsonWriter& w, char bracket) {
  w.Out += bracket;
  w.Separate = true;
}

void BeginObject(JsonWriter& w) { Open(w, '{'); }
void EndObject(JsonWriter& w) { Close(w, '}'); }
void BeginArray(JsonWriter& w) { Open(w, '['); }
void EndArray(JsonWriter& w) { Close(w, ']'); }

void WriteKey(JsonWriter& w, std::string_view key) {
  Separate(w);
  w.Out.append(1, '"').append(key).append("\":");
  w.Separate = false;
}

// A scalar: its separator before it, and one after it for the next.
static void Scalar(JsonWriter& w, std::string_view bytes) {
  Separate(w);
  w.Out.append(bytes);
  w.Separate = true;
}

void WriteNull(JsonWriter& w) { Scalar(w, "null"); }

void WriteBool(JsonWriter& w, bool value) { Scalar(w, value ? "true" : "false"); }

void WriteNumber(JsonWriter& w, double value) {
  if (!std::isfinite(value)) return WriteNull(w);
  char digits[32];
  // nlohmann's own shortest form (Grisu2 and its layout), as its dump writes every double.
  const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
  Scalar(w, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void WriteInteger(JsonWriter& w, long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  Scalar(w, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// Well-formed UTF-8 without a quote, a backslash or a control character is written as it is.
static bool NeedsNoEscape(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') return false;
  return IsWellFormedUtf8(text);
}

void WriteString(JsonWriter& w, std::string_view text) {
  Separate(w);
  if (NeedsNoEscape(text)) {
    w.Out.append(1, '"').append(text) += '"';
  } else {  // escapes and replacements, rare, exactly as the library writes them
    const nlohmann::ordered_json value = std::string(text);
    w.Out += value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }
  w.Separate = true;
}

void WriteNumbers(JsonWriter& w, std::span<const double> values) {
  BeginArray(w);
  for (const double v : values) WriteNumber(w, v);
  EndArray(w);
}

void WriteStrings(JsonWriter& w, std::span<const std::string> texts) {
  BeginArray(w);
  for (const std::string& t : texts) WriteString(w, t);
  EndArray(w);
}

void WriteValue(JsonWriter& w, bool value) { WriteBool(w, value); }
void WriteValue(JsonWriter& w, double value) { WriteNumber(w, value); }
void WriteValue(JsonWriter& w, int value) { WriteInteger(w, value); }
void WriteValue(JsonWriter& w, unsigned value) { WriteInteger(w, value); }
void WriteValue(JsonWriter& w, std::string_view text) { WriteString(w, text); }
