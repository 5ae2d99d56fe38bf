#include "ui/results/sheet_file.h"

#include <gtest/gtest.h>

#include "files/utf8_path.h"

// The name's own extension decides; a name without one of the three gets the filter's. The
// Cyrillic name stays whole on every system.
TEST(SheetFile, ChoosesTheFormatByTheNameThenByTheFilter) {
  struct Case {
    const char* Chosen;
    SheetFormat Filter;
    const char* File;
    SheetFormat Format;
  };
  const Case cases[] = {
      {"/d/эпюры.svg", SheetFormat::Png, "/d/эпюры.svg", SheetFormat::Svg},
      {"/d/эпюры.PDF", SheetFormat::Svg, "/d/эпюры.PDF", SheetFormat::Pdf},
      {"/d/эпюры", SheetFormat::Png, "/d/эпюры.png", SheetFormat::Png},
      {"/d/эпюры.txt", SheetFormat::Pdf, "/d/эпюры.txt.pdf", SheetFormat::Pdf},
      {"/d/гр 3.1", SheetFormat::Svg, "/d/гр 3.1.svg", SheetFormat::Svg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Chosen);
    const SheetFile file = ChooseSheetFile(c.Chosen, c.Filter);
    EXPECT_EQ(Utf8FromPath(file.File), c.File);
    EXPECT_EQ(file.Format, c.Format);
  }
  // A view that offers no PDF takes ".pdf" for a part of the name.
  const SheetFile file =
      ChooseSheetFile("/d/эпюры.pdf", SheetFormat::Png, {SheetFormat::Svg, SheetFormat::Png});
  EXPECT_EQ(Utf8FromPath(file.File), "/d/эпюры.pdf.png");
  EXPECT_EQ(file.Format, SheetFormat::Png);
}
