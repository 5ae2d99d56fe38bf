#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

#include "tests/report/sample_report.h"
#include "tests/support/webassembly_skip.h"

// Switches the C and the C++ global locale for the test's lifetime and puts both back after.
class GlobalLocale {
 public:
  bool Switch(const char* name) {
    if (!std::setlocale(LC_ALL, name)) return false;
    try {
      std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
      std::setlocale(LC_ALL, previousC_.c_str());
      return false;
    }
    return true;
  }
  ~GlobalLocale() {
    std::locale::global(previous_);
    std::setlocale(LC_ALL, previousC_.c_str());
  }

 private:
  std::string previousC_ = std::setlocale(LC_ALL, nullptr);
  std::locale previous_;
};

// A Qt program runs under the user's locale; a Russian one has a decimal comma. The report's
// bytes must not change with it.
TEST(ReportLocale, SameBytesUnderADecimalCommaLocale) {
  SKIP_IN_WEBASSEMBLY("its C library has no locale with a decimal comma");
  const std::string expected = WriteSampleReport().Bytes;
  GlobalLocale locale;
  if (!locale.Switch("ru_RU.UTF-8") && !locale.Switch("ru_RU.utf8"))
    GTEST_SKIP() << "the locale ru_RU.UTF-8 is not installed (scripts/install-deps generates it)";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
  EXPECT_EQ(WriteSampleReport().Bytes, expected);
}
