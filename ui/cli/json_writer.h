#pragma once

#include <span>
#include <string>
#include <string_view>

// A JSON text written as it is produced, without building a tree: the bytes nlohmann::json's
// compact dump gives for the same values (a double in its shortest round-trip form, "1.0" for
// a whole one, null for one that is not finite; bytes that are not UTF-8 become U+FFFD).
// Objects and arrays are opened and closed in order; inside an object each value follows its
// key.
struct JsonWriter {
  std::string& Out;
  bool Separate = false;  // a value stands before in the open object or array: ',' comes next
};

void BeginObject(JsonWriter& w);
void EndObject(JsonWriter& w);
void BeginArray(JsonWriter& w);
void EndArray(JsonWriter& w);
// `key` is plain ASCII that needs no escape, as every key of the program's JSON is.
void WriteKey(JsonWriter& w, std::string_view key);

void WriteNull(JsonWriter& w);
void WriteBool(JsonWriter& w, bool value);
void WriteNumber(JsonWriter& w, double value);
void WriteInteger(JsonWriter& w, long long value);
void WriteString(JsonWriter& w, std::string_view text);
void WriteNumbers(JsonWriter& w, std::span<const double> values);      // as an array
void WriteStrings(JsonWriter& w, std::span<const std::string> texts);  // as an array

// A key and its value.
template <typename Value>
void WriteMember(JsonWriter& w, std::string_view key, const Value& value);

// One overload per kind of value; a char* is a text, never a bool.
void WriteValue(JsonWriter& w, bool value);
void WriteValue(JsonWriter& w, double value);
void WriteValue(JsonWriter& w, int value);
void WriteValue(JsonWriter& w, unsigned value);
void WriteValue(JsonWriter& w, std::string_view text);
inline void WriteValue(JsonWriter& w, const char* text) { WriteString(w, text); }
inline void WriteValue(JsonWriter& w, const std::string& text) { WriteString(w, text); }
inline void WriteValue(JsonWriter& w, std::nullptr_t) { WriteNull(w); }

template <typename Value>
void WriteMember(JsonWriter& w, std::string_view key, const Value& value) {
  WriteKey(w, key);
  WriteValue(w, value);
}
