/*
 * Compares produced bytes with golden files kept as UTF-8 with bare LF: for the other form the
 * kept text is converted to Windows-1251 with CR LF, and a mismatch is converted back into an .out
 * file beside the golden one.
 */
#include "tests/support/golden_file.h"

#include <optional>

#include "tests/report/iconv_1251.h"
#include "tests/support/file_bytes.h"

std::filesystem::path GoldenPath(const std::string& name) {
  return std::filesystem::path(KARKAS_GOLDEN_DIR) / (name + ".golden");
}

// Scans left to right without rescanning `to`, so "\n" to "\r\n" terminates; `from` must not be
// empty, or `at` would stop advancing.
static std::string Replace(const std::string& text, const std::string& from,
                           const std::string& to) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    if (text.compare(at, from.size(), from) == 0) {
      out += to;
      at += from.size();
    } else {
      out += text[at++];
    }
  }
  return out;
}

std::string GoldenBytes(const std::string& name, GoldenForm form) {
  const std::string kept = ReadBytes(GoldenPath(name));
  if (form == GoldenForm::Utf8) return kept;
  return Utf8To1251(Replace(kept, "\n", "\r\n")).value_or("(a character outside Windows-1251)");
}

std::string MismatchWithGolden(const std::string& name, const std::string& produced,
                               GoldenForm form) {
  const std::filesystem::path golden = GoldenPath(name);
  std::filesystem::path out = golden;
  out.replace_extension(".out");
  const bool kept = std::filesystem::exists(golden);
  // Testing `kept` first avoids reading a missing golden file.
  if (kept && produced == GoldenBytes(name, form)) {
    // Drops the output of an earlier mismatch.
    std::filesystem::remove(out);
    return "";
  }
  const std::optional<std::string> readable =
      form == GoldenForm::Utf8 ? produced : ConvertByIconv(produced, "CP1251", "UTF-8");
  // Bytes that fail to convert are written raw.
  WriteBytes(out, readable ? Replace(*readable, "\r\n", "\n") : produced);
  return (kept ? "differs from " : "there is no ") + golden.string() + "; as produced it is in " +
         out.string();
}
