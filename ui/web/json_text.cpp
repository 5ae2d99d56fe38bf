/*
 * Builds JSON text by hand; lists are joined from strings already quoted and escaped.
 */
#include "ui/web/json_text.h"

#include "report/number_text.h"

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (unsigned char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      static constexpr char hex[] = "0123456789abcdef";
      out += "\\u00";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      // UTF-8 bytes from 0x80 up pass unchanged.
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string JsonStrings(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? "," : "") + JsonString(texts[i]);
  return out + "]";
}

std::string JsonNumber(double x) {
  char buffer[32];
  // The returned ptr gives the length; no NUL is needed.
  return std::string(buffer, WriteDouble(buffer, buffer + sizeof buffer, x).ptr);
}
