/*
 * Copies text one UTF-8 sequence at a time, writing hex escapes for undecodable bytes and for
 * characters matched by the header's two predicates.
 */
#include "report/visible_text.h"

#include "report/windows_1251.h"

static void AppendEscape(std::string& out, const char* prefix, unsigned value, int digits) {
  static constexpr char Hex[] = "0123456789abcdef";
  out += prefix;
  // Highest digit first, with leading zeros: 0x9b in four digits gives 009b.
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += Hex[(value >> shift) & 0xF];
}

std::string VisibleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t c = 0;
    const int length = DecodeUtf8(text, c);
    if (length == 0)
      AppendEscape(out, "\\x", static_cast<unsigned char>(text.front()), 2);
    else if (c < 0x80 && IsControlCharacter(c))
      AppendEscape(out, "\\x", c, 2);
    else if (IsControlCharacter(c) || IsInvisibleFormatCharacter(c))
      AppendEscape(out, "\\u", c, 4);
    else
      out.append(text.substr(0, length));
    // An undecodable byte is skipped alone, so the loop advances and decoding restarts at the next
    // byte.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return out;
}
