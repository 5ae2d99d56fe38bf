// The SVG of a sheet: a well-formed XML document holding the drawing's every label, whatever
// the student's name holds and whatever the process's locale.

#include "diagrams/sheet_svg.h"

#include <gtest/gtest.h>

#include "diagrams/sheet_style.h"
#include "report/text_lines.h"

#include <clocale>
#include <cstdlib>

#include "diagrams/case_sheet.h"
#include "diagrams/diagram_files.h"
#include "diagrams/label_placement.h"
#include "tests/diagrams/narrow_step_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"

// Only where xmllint runs: a Windows build leaves the check to the same document on Linux.
#ifdef XMLLINT_PATH
static bool IsWellFormedXml(const std::string& document) {
  const ScratchDirectory scratch;
  const auto file = scratch.Path / "sheet.svg";
  WriteBytes(file, document);
  const std::string command =
      std::string(XMLLINT_PATH) + " --noout '" + file.string() + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}
#endif

TEST(RenderSheetSvg, EveryCaseIsWellFormedAndCarriesEveryLabel) {
  const RunOutcome run = ComputedRun(ExampleFrame());
  for (std::size_t i = 0; i < run.Solution.Cases.size(); ++i) {
    const CaseSheet sheet = BuildCaseSheet(SourceOf(run.Input, run.Solution, i), "");
    const std::string svg = RenderSheetSvg(sheet);
#ifdef XMLLINT_PATH
    EXPECT_TRUE(IsWellFormedXml(svg)) << i;
#endif
    EXPECT_NE(svg.find(">" + sheet.Title + "<"), std::string::npos);
    EXPECT_NE(svg.find(">Петров ПП, группа 3ПГ311<"), std::string::npos);
    for (const DiagramPanel& panel : sheet.Panels) {
      EXPECT_NE(svg.find(">" + PanelCaption(panel.Kind) + "<"), std::string::npos);
      for (const Label& label : panel.Labels)
        EXPECT_NE(svg.find(">" + label.Text + "<"), std::string::npos) << label.Text;
    }
  }
}

// The warning that the links are not rigid stands under the title in its own colour, in lines
// of at most WarningColumns characters, before the student line; a leader is drawn as one path.
TEST(RenderSheetSvg, TheLinksWarningUnderTheTitleAndTheLeaders) {
  const RunOutcome run = ComputedRun(ExampleFrame());
  const std::string warning =
      "Внимание: жесткие вставки и консоли (EJ = 1000000) здесь не жестче колонн и ригеля: с "
      "вставками в миллион раз жестче усилия отличаются до 1.4 %. Введите моменты инерции в м^4 "
      "или в относительных единицах, как в примере: 8, 2, 5.";
  CaseSheet sheet = BuildCaseSheet(SourceOf(run.Input, run.Solution, 0), warning);
  ASSERT_EQ(sheet.Warning.size(), 3u);
  std::string joined;
  for (const std::string& line : sheet.Warning) {
    EXPECT_LE(CountUtf8Characters(line), WarningColumns) << line;
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, warning);
  const SheetLayout layout = LayOutSheet(sheet, SheetWidth);
  ASSERT_EQ(layout.Warning.size(), 3u);
  EXPECT_GE(layout.Warning[0].Y, layout.Title.Y + layout.Title.Height);
  EXPECT_GE(layout.Student.Y, layout.Warning[2].Y + layout.Warning[2].Height);
  // One more line each: the drawings stand lower by the warning's height.
  const SheetLayout plain =
      LayOutSheet(BuildCaseSheet(SourceOf(run.Input, run.Solution, 0), ""), SheetWidth);
  EXPECT_TRUE(plain.Warning.empty());
  EXPECT_NEAR(layout.Height - plain.Height, 3 * layout.Warning[0].Height, 1e-9);
  const std::string svg = RenderSheetSvg(sheet);
  const std::size_t first = svg.find(">" + sheet.Warning[0] + "<");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(svg.rfind(std::string(WarningColour), first), std::string::npos);
  EXPECT_LT(first, svg.find(">Петров ПП, группа 3ПГ311<"));
  EXPECT_GT(first, svg.find(">" + sheet.Title + "<"));

  for (DiagramPanel& panel : sheet.Panels)
    for (Label& label : panel.Labels) label.Leader.reset();
  EXPECT_EQ(RenderSheetSvg(sheet).find("class=\"leader\""), std::string::npos);
  sheet.Panels[0].Labels[0].Leader = Segment{{0, 0}, {1, 1}};
  EXPECT_NE(RenderSheetSvg(sheet).find("class=\"leader\""), std::string::npos);
}

TEST(RenderSheetSvg, NamesWithMarkupOrControlCharactersStayText) {
  FrameInput in = ExampleFrame();
  in.StudentName = "<b>Ли & \"Ко\"</b>";
  in.GroupName = std::string("3ПГ\x01") + "311\xD0";  // a control character, a cut letter
  const std::string svg = RenderSheetSvg(BuildCaseSheet(SourceOf(in, SolveFrame(in), 0), ""));
#ifdef XMLLINT_PATH
  EXPECT_TRUE(IsWellFormedXml(svg));
#endif
  EXPECT_NE(svg.find("&lt;b&gt;Ли &amp; &quot;Ко&quot;&lt;/b&gt;, группа 3ПГ\uFFFD311\uFFFD<"),
            std::string::npos);
}

// Coordinates keep "." under a Russian locale, whose decimal separator is a comma.
TEST(RenderSheetSvg, SameDocumentUnderARussianLocale) {
  const RunOutcome run = ComputedRun(ExampleFrame());
  const std::string plain =
      RenderSheetSvg(BuildCaseSheet(SourceOf(run.Input, run.Solution, 2), ""));
  if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) GTEST_SKIP() << "no ru_RU.UTF-8 locale";
  const std::string russian =
      RenderSheetSvg(BuildCaseSheet(SourceOf(run.Input, run.Solution, 2), ""));
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(russian, plain);
}

// The sheet fits every panel into its width, one under the other, at one scale.
TEST(LayOutSheet, PanelsShareTheirScaleAndStandOneUnderTheOther) {
  const CaseSheet sheet =
      BuildCaseSheet(SourceOf(NarrowStepFrame(), SolveFrame(NarrowStepFrame()), 3), "");
  const SheetLayout layout = LayOutSheet(sheet, SheetWidth);
  for (std::size_t i = 0; i < sheet.Panels.size(); ++i) {
    const PageMapping& m = layout.Drawings[i];
    EXPECT_DOUBLE_EQ(m.Scale, layout.Drawings[0].Scale);
    EXPECT_DOUBLE_EQ(m.X(m.View.Left), layout.Drawings[0].X(layout.Drawings[0].View.Left));
    EXPECT_GE(m.X(sheet.Panels[i].View.Left), 0);
    EXPECT_LE(m.X(sheet.Panels[i].View.Right), layout.Width);
    EXPECT_GE(m.Y(sheet.Panels[i].View.Top), layout.Captions[i].Y + layout.Captions[i].Height);
    EXPECT_LE(m.Y(sheet.Panels[i].View.Bottom), layout.Height);
    if (i > 0) {
      const PageMapping& above = layout.Drawings[i - 1];
      EXPECT_GT(m.Y(sheet.Panels[i].View.Top), above.Y(sheet.Panels[i - 1].View.Bottom));
    }
  }
}

// An empty view or page never divides by zero.
TEST(FitView, DegenerateViewsAndPagesMapAtScaleOne) {
  EXPECT_EQ(FitView({1, 1, 1, 1}, {0, 0, 100, 100}).Scale, 1);
  EXPECT_EQ(FitView({0, 0, 10, 10}, {0, 0, 0, 0}).Scale, 1);
  const PageMapping m = FitView({0, 0, 20, 10}, {0, 0, 100, 100});
  EXPECT_EQ(m.Scale, 5);
  EXPECT_EQ(m.Y(10), 25);  // centred: 25 units above and below
  EXPECT_EQ(m.Y(0), 75);
}

// A diagram fitted into a small page gets labels large enough to read (up to a limit), placed
// again for their size: still clear of each other and inside the page.
TEST(FitPanel, SmallPagesGetLargerLabelsPlacedAgain) {
  const RunOutcome run = ComputedRun(ExampleFrame());
  const CaseSource source = SourceOf(run.Input, run.Solution, 2);
  const double smallest = 10;
  for (PageRect rect :
       {PageRect{0, 0, 900, 600}, PageRect{8, 8, 260, 200}, PageRect{0, 0, 120, 90}}) {
    for (DiagramKind kind : DiagramKinds) {
      const FittedPanel usual{LayOutDiagramPanel(source, kind), {}};
      const FittedPanel fitted = FitPanel(source, kind, rect, smallest);
      const double usualShown = usual.Panel.TextHeight * FitView(usual.Panel.View, rect).Scale;
      const double shown = fitted.Panel.TextHeight * fitted.Mapping.Scale;
      if (usualShown < smallest)
        EXPECT_GT(shown, std::min(smallest, usualShown * 1.2)) << rect.Width;
      else
        EXPECT_EQ(shown, usualShown) << rect.Width;
      EXPECT_LE(fitted.Panel.TextHeight, usual.Panel.TextHeight * MostTextScale * 1.000001);
      const PageMapping& m = fitted.Mapping;
      EXPECT_GE(m.X(fitted.Panel.View.Left), rect.X - 1e-9);
      EXPECT_LE(m.X(fitted.Panel.View.Right), rect.X + rect.Width + 1e-9);
      EXPECT_GE(m.Y(fitted.Panel.View.Top), rect.Y - 1e-9);
      EXPECT_LE(m.Y(fitted.Panel.View.Bottom), rect.Y + rect.Height + 1e-9);
      const auto& labels = fitted.Panel.Labels;
      for (std::size_t a = 0; a < labels.size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
          EXPECT_FALSE(BoxesOverlap(labels[a].Bounds, labels[b].Bounds)) << rect.Width;
    }
  }
}

// A frame far taller than wide is drawn smaller, not on a page of endless height (a PNG of it
// would not fit in memory).
TEST(LayOutSheet, ATowerOfAFrameStaysOnABoundedPage) {
  FrameInput in = ExampleFrame();
  in.Hl = 400;
  in.Hu = 100;
  in.L = 2;
  const SheetLayout layout =
      LayOutSheet(BuildCaseSheet(SourceOf(in, SolveFrame(in), 2), ""), SheetWidth);
  EXPECT_LT(layout.Height, 5 * SheetWidth);
  for (const PageMapping& m : layout.Drawings) EXPECT_LE(m.Y(m.View.Bottom), layout.Height);
}

static std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Every panel draws its case's loads: one arrowhead per arrow, the shafts in the loads' colour.
TEST(RenderSheetSvg, DrawsTheLoadArrowsOnEveryPanel) {
  const RunOutcome run = ComputedRun(ExampleFrame());
  for (std::size_t i = 0; i < run.Solution.Cases.size(); ++i) {
    const CaseSheet sheet = BuildCaseSheet(SourceOf(run.Input, run.Solution, i), "");
    const std::string svg = RenderSheetSvg(sheet);
    std::size_t arrows = 0;
    for (const DiagramPanel& panel : sheet.Panels) arrows += panel.Loads.Arrows.size();
    EXPECT_GT(arrows, 0u);
    EXPECT_EQ(Occurrences(svg, "class=\"arrowhead\""), arrows) << i;
    EXPECT_EQ(Occurrences(svg, "<path class=\"load\""), sheet.Panels.size()) << i;
  }
}

// A case without solution: the note on each panel, the loads, and no diagram area.
TEST(RenderSheetSvg, CaseWithoutSolutionHasNoAreas) {
  FrameInput in = ExampleFrame();
  in.Il = in.Iu = in.Ig = 1e12;
  in.bu = 0.999;
  const RunOutcome run = ComputedRun(in);
  const std::string svg = RenderSheetSvg(BuildCaseSheet(SourceOf(in, run.Solution, 0), ""));
#ifdef XMLLINT_PATH
  EXPECT_TRUE(IsWellFormedXml(svg));
#endif
  EXPECT_EQ(Occurrences(svg, ">нет решения: эпюры не построены<"), 3u);
  EXPECT_GT(Occurrences(svg, "class=\"arrowhead\""), 0u);
  EXPECT_EQ(Occurrences(svg, "<polygon points="), 0u);
}
