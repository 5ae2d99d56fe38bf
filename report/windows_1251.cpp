#include "report/windows_1251.h"

#include <array>
#include <cstdint>
#include <cstring>

// Code points of the bytes 0x80 to 0xBF (0x98 is unassigned); 0xC0 to 0xFF are А to я.
static constexpr std::array<char32_t, 64> CodePointsOf80ToBF = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};

// The byte of every code point below U+0500 (0 where the code page has none but for U+0000),
// built from the table above: Cyrillic letters, the Latin-1 signs and ASCII are one look-up.
static constexpr auto BytesBelow0500 = [] {
  std::array<std::uint8_t, 0x500> bytes{};
  for (std::size_t c = 0; c < 0x80; ++c) bytes[c] = static_cast<std::uint8_t>(c);
  for (std::size_t c = 0x0410; c <= 0x044F; ++c)
    bytes[c] = static_cast<std::uint8_t>(0xC0 + (c - 0x0410));
  for (std::size_t i = 0; i < CodePointsOf80ToBF.size(); ++i)
    if (CodePointsOf80ToBF[i] != 0 && CodePointsOf80ToBF[i] < 0x500)
      bytes[CodePointsOf80ToBF[i]] = static_cast<std::uint8_t>(0x80 + i);
  return bytes;
}();

static char ToWindows1251(char32_t c) {
  if (c < BytesBelow0500.size())
    return c == 0 || BytesBelow0500[c] != 0 ? static_cast<char>(BytesBelow0500[c]) : '?';
  // The punctuation of U+2013 to U+2122: a few entries, searched.
  for (std::size_t i = 0; i < CodePointsOf80ToBF.size(); ++i)
    if (CodePointsOf80ToBF[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

int DecodeUtf8(std::string_view s, char32_t& c) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const std::uint8_t b0 = byte(0);
  if (b0 < 0x80) {
    c = b0;
    return 1;
  }
  int length = 0;
  std::uint8_t low = 0x80, high = 0xBF;  // range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < static_cast<std::size_t>(length)) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  c = b0 & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i) & 0x3F);
  }
  return length;
}

int AppendWindows1251(std::string& out, std::string_view utf8) {
  // One byte a character, never more bytes than the UTF-8 has: written in place.
  const std::size_t start = out.size();
  out.resize(start + utf8.size());
  char* const first = out.data() + start;
  char* w = first;
  while (!utf8.empty()) {
    // ASCII eight bytes at a time: most of a report is spaces and digits.
    std::uint64_t word = 0;
    if (utf8.size() >= sizeof word &&
        (std::memcpy(&word, utf8.data(), sizeof word), (word & 0x8080808080808080u) == 0)) {
      std::memcpy(w, &word, sizeof word);
      w += sizeof word;
      utf8.remove_prefix(sizeof word);
      continue;
    }
    const auto b0 = static_cast<std::uint8_t>(utf8[0]);
    if (b0 < 0x80) {
      *w++ = static_cast<char>(b0);
      utf8.remove_prefix(1);
      continue;
    }
    char32_t c = 0;
    int length = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF && utf8.size() > 1 &&
        (static_cast<std::uint8_t>(utf8[1]) & 0xC0) == 0x80) {  // two bytes: every Cyrillic letter
      c = (static_cast<char32_t>(b0 & 0x1F) << 6) | (static_cast<std::uint8_t>(utf8[1]) & 0x3F);
      length = 2;
    } else {
      length = DecodeUtf8(utf8, c);
    }
    *w++ = length > 0 ? ToWindows1251(c) : '?';
    utf8.remove_prefix(length > 0 ? length : 1);
  }
  out.resize(start + (w - first));
  return static_cast<int>(w - first);
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string DecodeWindows1251(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    const auto b = static_cast<std::uint8_t>(byte);
    char32_t c = b;
    if (b >= 0xC0)
      c = 0x0410 + (b - 0xC0);
    else if (b >= 0x80)
      c = CodePointsOf80ToBF[b - 0x80] != 0 ? CodePointsOf80ToBF[b - 0x80] : U'\uFFFD';
    AppendUtf8(out, c);
  }
  return out;
}

bool IsWellFormedUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    char32_t c = 0;
    const int length = DecodeUtf8(bytes, c);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}
