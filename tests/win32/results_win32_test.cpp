// The Win32 results window, opened by presses of the real Form1 on Wine's display-less driver
// (one 1024 x 768 screen at 96 DPI).

#include "tests/win32/win32_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <commctrl.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "diagrams/diagram_files.h"
#include "diagrams/sheet_style.h"
#include "files/utf8_path.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "ui/results/diagram_view.h"
#include "ui/win32/diagram_gdi.h"
#include "ui/win32/results_win32.h"

// A file of the press as a reader sees it: Windows-1251 decoded by the system, one "\n" a line.
static std::string DecodedByWindows(const std::filesystem::path& file) {
  const std::string bytes = ReadBytes(file);
  std::wstring wide(bytes.size(), L'\0');
  wide.resize(std::size_t(MultiByteToWideChar(1251, 0, bytes.data(), int(bytes.size()),
                                              wide.data(), int(wide.size()))));
  std::string text = Utf8FromWide(wide);
  std::erase(text, '\r');
  return text;
}

// What a page's text box holds, line ends as the file's reader has them.
static std::string PageText(HWND box) {
  std::string text = TextOf(box);
  std::erase(text, '\r');
  return text;
}

static RECT PlaceOf(HWND window) {
  RECT place;
  GetWindowRect(window, &place);
  return place;
}

class Win32Results : public Win32Form {
 public:
  void Press(const FormTexts& texts) {
    Type(texts);
    SendMessageW(Item(Command1Id), BM_CLICK, 0, 0);
    Pump();
  }
  HWND Results() const { return ResultsWindowOf(Form); }
  HWND Page(int id) const { return GetDlgItem(Results(), id); }
  std::filesystem::path File(const std::string& name) const {
    return Work.Path / PathFromUtf8(name);
  }
};

// Opened by the first press that wrote the report, owned by Form1 and beside it on the screen,
// while the keyboard stays in the box the student pressed Enter in.
TEST_F(Win32Results, APressOpensItAndTheKeyboardStaysInForm1) {
  SendMessageW(Item(Command1Id), BM_CLICK, 0, 0);  // the placeholder name: refused
  Pump();
  EXPECT_EQ(Results(), nullptr);

  Type(ExampleFrameTexts());
  Key(Item(17), VK_RETURN);
  ASSERT_NE(Results(), nullptr);
  EXPECT_TRUE(IsWindowVisible(Results()));
  EXPECT_EQ(TextOf(Results()), "Результаты расчета");
  EXPECT_EQ(GetWindow(Results(), GW_OWNER), Form);
  EXPECT_EQ(GetActiveWindow(), Form);
  EXPECT_EQ(GetFocus(), Item(17));

  const HWND tabs = Page(ResultsTabsId);
  std::vector<std::string> titles;
  for (int i = 0; i < TabCtrl_GetItemCount(tabs); ++i) {
    wchar_t title[64]{};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = title;
    item.cchTextMax = 64;
    TabCtrl_GetItem(tabs, i, &item);
    titles.push_back(Utf8FromWide(title));
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Отчет", "Эпюры", "Сочетания", "Ход расчета"}));

  // Form1 fills this small screen: the results window stands over it at the screen's right
  // edge, within the work area.
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const RECT place = PlaceOf(Results());
  EXPECT_EQ(place.right, work.right);
  EXPECT_GE(place.left, work.left);
  EXPECT_GE(place.top, work.top);
  EXPECT_LE(place.bottom, work.bottom);
  EXPECT_GE(place.right - place.left, 420);
}

// Each page shows its file as the file's reader sees it, with its full path; the two pages
// that save their file write it beside the report and say so.
TEST_F(Win32Results, EachPageShowsItsFileAsWritten) {
  Press(ExampleFrameTexts());
  ASSERT_NE(Results(), nullptr);
  const ResultsContent& content = *ShownResults(Results());
  const std::filesystem::path report = File(content.Report.FileName);
  EXPECT_EQ(PageText(Page(ReportPageId + FileTextPart)), DecodedByWindows(report));
  EXPECT_EQ(TextOf(Page(ReportPageId + FilePathPart)), Utf8FromPath(report));
  EXPECT_EQ(GetWindowLongW(Page(ReportPageId + FileTextPart), GWL_STYLE) & ES_READONLY,
            ES_READONLY);
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(
                 SendMessageW(Page(ReportPageId + FileTextPart), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  EXPECT_EQ(Utf8FromWide(font.lfFaceName), "Courier New");

  for (const auto& [base, file] : {std::pair{CombinationsPageId, &content.Combinations},
                                   std::pair{TracePageId, &content.Trace}}) {
    SCOPED_TRACE(file->FileName);
    const std::filesystem::path path = File(file->FileName);
    EXPECT_EQ(TextOf(Page(base + FilePathPart)), Utf8FromPath(path));
    EXPECT_FALSE(std::filesystem::exists(path));  // a press writes only the report
    ChooseResultsTab(Results(), base == CombinationsPageId ? ResultsTab::Combinations
                                                          : ResultsTab::Trace);
    SendMessageW(Page(base + FileSavePart), BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(TextOf(Page(base + FileStatusPart)), "Сформирован файл " + file->FileName);
    EXPECT_EQ(PageText(Page(base + FileTextPart)), DecodedByWindows(path));
  }

  // The file gone from under it, the button says why, as on every system.
  std::filesystem::remove_all(Work.Path / "gone");
  std::filesystem::create_directory(Work.Path / "gone");
  std::filesystem::current_path(Work.Path / "gone");
  Press(ExampleFrameTexts());
  std::filesystem::current_path(Work.Path);
  std::filesystem::remove_all(Work.Path / "gone");
  SendMessageW(Page(CombinationsPageId + FileSavePart), BM_CLICK, 0, 0);
  EXPECT_EQ(TextOf(Page(CombinationsPageId + FileStatusPart)).rfind("Файл сочетаний не записан", 0),
            0u)
      << TextOf(Page(CombinationsPageId + FileStatusPart));
}

// «Сохранить…» as SVG writes for each case the file karkas-cli --diagrams writes; as PNG, a PNG
// of twice the sheet's size; where it cannot, the message says the diagram file was not
// written, and nothing is left behind.
TEST_F(Win32Results, TheSavedSheetIsTheCommandLinesFile) {
  Press(ExampleFrameTexts());
  ASSERT_NE(Results(), nullptr);
  ScratchDirectory cli;
  FormTexts texts = ExampleFrameTexts();
  const RunOutcome run = RunCalculation(texts, cli.Path);
  const DiagramFiles expected = WriteDiagramFiles(run.Input, run.Solution, cli.Path);
  ASSERT_EQ(expected.Written.size(), 5u);
  const ResultsContent& content = *ShownResults(Results());
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    SendMessageW(Page(CaseListId), LB_SETCURSEL, c, 0);
    EXPECT_EQ(content.Cases[std::size_t(c)].SheetFileName, expected.Written[std::size_t(c)]);
    const std::filesystem::path saved = File(content.Cases[std::size_t(c)].SheetFileName);
    EXPECT_EQ(SaveChosenSheet(Results(), {saved, SheetFormat::Svg}), "");
    EXPECT_EQ(ReadBytes(saved), ReadBytes(cli.Path / PathFromUtf8(expected.Written[std::size_t(c)])));
  }

  const std::filesystem::path png = Work.Path / PathFromUtf8("эпюры.png");
  EXPECT_EQ(SaveChosenSheet(Results(), {png, SheetFormat::Png}), "");
  const std::string bytes = ReadBytes(png);
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
  const auto bigEndian = [&](std::size_t at) {
    return (unsigned(std::uint8_t(bytes[at])) << 24) | (unsigned(std::uint8_t(bytes[at + 1])) << 16) |
           (unsigned(std::uint8_t(bytes[at + 2])) << 8) | unsigned(std::uint8_t(bytes[at + 3]));
  };
  const SheetLayout layout = LayOutSheet(content.Cases[4].Sheet, SheetWidth);
  EXPECT_EQ(bigEndian(16), unsigned(std::ceil(layout.Width * 2)));
  EXPECT_EQ(bigEndian(20), unsigned(std::ceil(layout.Height * 2)));

  const std::set<std::string> before = ListNames(Work.Path);
  const std::string missing =
      SaveChosenSheet(Results(), {Work.Path / PathFromUtf8("нет/эпюры.svg"), SheetFormat::Svg});
  EXPECT_EQ(missing.rfind("Файл эпюр не записан: ", 0), 0u) << missing;
  EXPECT_EQ(ListNames(Work.Path), before);
}

// The diagram view painted into a bitmap: ink on the frame's outline and the diagram's colours
// inside its areas, where the geometry maps them; white paper in the margin.
TEST_F(Win32Results, TheViewPaintsTheOutlineAndTheDiagramWhereTheGeometryPutsThem) {
  Press(ExampleFrameTexts());
  ASSERT_NE(Results(), nullptr);
  const CaseContent& shown = ShownResults(Results())->Cases[1];  // snow: every element bent
  const int width = 700, height = 500;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  const auto* pixels = static_cast<const DWORD*>(bits);
  const auto colour = [&](double x, double y) {
    const DWORD p = pixels[std::lround(y) * width + std::lround(x)];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  };
  for (DiagramKind kind : DiagramKinds) {
    SCOPED_TRACE(PanelCaption(kind));
    PatBlt(dc, 0, 0, width, height, WHITENESS);
    PaintDiagramView(dc, shown.Source, kind, {width, height}, 96);
    GdiFlush();
    const DiagramViewLayout view = LayOutDiagramView(shown.Source, kind, width, height);
    const PageMapping& m = view.Drawing.Mapping;
    const auto underLabel = [&](double x, double y) {
      for (const Label& label : view.Drawing.Panel.Labels)
        if (x >= m.X(label.Bounds.Left) - 2 && x <= m.X(label.Bounds.Right) + 2 &&
            y >= m.Y(label.Bounds.Top) - 2 && y <= m.Y(label.Bounds.Bottom) + 2)
          return true;
      return false;
    };
    int outlined = 0;
    for (const Segment& s : view.Drawing.Panel.Outline) {
      const double x = m.X((s.A.X + s.B.X) / 2), y = m.Y((s.A.Y + s.B.Y) / 2);
      if (underLabel(x, y)) continue;
      EXPECT_EQ(colour(x, y), ColourOf(OutlineColour)) << x << ", " << y;
      ++outlined;
    }
    EXPECT_GE(outlined, 3);
    // Halfway from the base to the curve, a quarter of the way in from either end of the
    // area, clear of the labels of the middle.
    int filled = 0;
    for (const DiagramArea& area : view.Drawing.Panel.Areas) {
      const std::size_t n = area.Curve.size();
      if (n < 2) continue;
      for (double t : {0.25, 0.75}) {
        const auto along = [t](Point a, Point b) {
          return Point{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
        };
        const Point base = along(area.BaseStart, area.BaseEnd);
        const double at = (n - 1) * t;
        const std::size_t i = std::min(n - 2, std::size_t(at));
        const Point curve = Point{area.Curve[i].X + (area.Curve[i + 1].X - area.Curve[i].X) * (at - i),
                                  area.Curve[i].Y + (area.Curve[i + 1].Y - area.Curve[i].Y) * (at - i)};
        const double x = m.X((base.X + curve.X) / 2), y = m.Y((base.Y + curve.Y) / 2);
        if (std::hypot(m.X(base.X) - m.X(curve.X), m.Y(base.Y) - m.Y(curve.Y)) < 12 ||
            underLabel(x, y))
          continue;
        const AreaStyle style = StyleOf(area);
        const COLORREF got = colour(x, y);
        EXPECT_TRUE(got == ColourOf(style.Fill) || got == ColourOf(style.Stroke))
            << x << ", " << y;
        ++filled;
      }
    }
    EXPECT_GE(filled, 1);
    EXPECT_EQ(colour(2, height - 3), RGB(255, 255, 255));
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

// A refused press leaves the window as it was, open or closed; closed, it opens again at the
// next press that wrote its report, where the student left it.
TEST_F(Win32Results, ARefusedPressLeavesItAsItWasAndClosedItOpensWhereItWas) {
  Press(ExampleFrameTexts());
  ASSERT_NE(Results(), nullptr);
  const std::string report = TextOf(Page(ReportPageId + FileTextPart));
  const std::string path = TextOf(Page(ReportPageId + FilePathPart));
  FormTexts refused = ExampleFrameTexts();
  refused.Text[9] = "12,5";  // qr with a decimal comma
  Press(refused);
  EXPECT_NE(TextOf(Item(Label25Id)).rfind(Success, 0), 0u);
  EXPECT_TRUE(IsWindowVisible(Results()));
  EXPECT_EQ(TextOf(Page(ReportPageId + FileTextPart)), report);
  EXPECT_EQ(TextOf(Page(ReportPageId + FilePathPart)), path);
  EXPECT_EQ(ShownResults(Results())->Report.Path, File(ShownResults(Results())->Report.FileName));

  SetWindowPos(Results(), nullptr, 40, 30, 500, 400, SWP_NOZORDER | SWP_NOACTIVATE);
  const RECT left = PlaceOf(Results());
  SendMessageW(Results(), WM_CLOSE, 0, 0);
  Pump();
  EXPECT_TRUE(IsWindow(Results()));
  EXPECT_FALSE(IsWindowVisible(Results()));
  Press(refused);
  EXPECT_FALSE(IsWindowVisible(Results()));

  FormTexts other = ExampleFrameTexts();
  other.Text[9] = "12.5";
  Press(other);
  EXPECT_TRUE(IsWindowVisible(Results()));
  const RECT opened = PlaceOf(Results());
  EXPECT_TRUE(EqualRect(&left, &opened));
  EXPECT_EQ(GetActiveWindow(), Form);
  EXPECT_NE(TextOf(Page(ReportPageId + FileTextPart)), report);
}

// Moved to a monitor of 144 DPI, the window takes the place the system suggests and its fonts
// grow with the DPI: the files' Courier New is 10 pt there too.
TEST_F(Win32Results, ChangeOfDpiLaysItOutAgain) {
  Press(ExampleFrameTexts());
  ASSERT_NE(Results(), nullptr);
  const auto heightOf = [&](int id) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Page(id), WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font.lfHeight;
  };
  EXPECT_EQ(heightOf(ReportPageId + FileTextPart), -MulDiv(10, 96, 72));
  const LONG caption = heightOf(ReportPageId + FileCaptionPart);
  RECT suggested{20, 10, 920, 710};
  SendMessageW(Results(), WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&suggested));
  const RECT place = PlaceOf(Results());
  EXPECT_TRUE(EqualRect(&place, &suggested));
  EXPECT_EQ(heightOf(ReportPageId + FileTextPart), -MulDiv(10, 144, 72));
  EXPECT_EQ(heightOf(TracePageId + FileTextPart), -MulDiv(10, 144, 72));
  EXPECT_LT(heightOf(ReportPageId + FileCaptionPart), caption);  // larger: heights are negative
  RECT text;
  GetWindowRect(Page(ReportPageId + FileTextPart), &text);
  EXPECT_LE(text.right, place.right);
  EXPECT_LE(text.bottom, place.bottom);
  EXPECT_GT(text.right - text.left, 700);
}
