// The Win32 results window, opened by presses of the real Form1 on Wine's display-less driver
// (one 1024 x 768 screen at 96 DPI).

#include "ui/win32/results_win32.h"

#include <commctrl.h>
#include <gdiplus.h>
#include <gtest/gtest.h>
#include <objidl.h>
#include <shlwapi.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "combinations/combinations_file.h"
#include "diagrams/diagram_files.h"
#include "diagrams/sheet_style.h"
#include "files/utf8_path.h"
#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/win32/win32_form.h"
#include "ui/results/diagram_view.h"
#include "ui/run/version.h"
#include "ui/win32/diagram_gdi.h"

// A file of the press as a reader sees it: Windows-1251 decoded by the system, one "\n" a line.
static std::string DecodedByWindows(const std::filesystem::path& file) {
  const std::string bytes = ReadBytes(file);
  std::wstring wide(bytes.size(), L'\0');
  wide.resize(std::size_t(MultiByteToWideChar(1251, 0, bytes.data(), int(bytes.size()), wide.data(),
                                              int(wide.size()))));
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
  // The version and the commit stand on a line of their own under the tabs.
  const HWND version = Page(VersionLineId);
  EXPECT_TRUE(IsWindowVisible(version));
  EXPECT_EQ(TextOf(version), "karkas " + VersionText());
  EXPECT_GE(PlaceOf(version).top, PlaceOf(tabs).bottom);
  EXPECT_GT(PlaceOf(version).bottom - PlaceOf(version).top, 0);

  // Form1 fills this small screen: the results window stands over it within the work area,
  // clear of the box with the focus.
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const RECT place = PlaceOf(Results());
  RECT focused, common;
  GetWindowRect(Item(17), &focused);
  EXPECT_FALSE(IntersectRect(&common, &place, &focused));
  EXPECT_LE(place.right, work.right);
  EXPECT_GE(place.left, work.left);
  EXPECT_GE(place.top, work.top);
  EXPECT_LE(place.bottom, work.bottom);
  EXPECT_GE(place.right - place.left, 420);
  // Wide enough for a whole report line.
  const HWND report = Page(ReportPageId + FileTextPart);
  RECT text;
  GetClientRect(report, &text);
  const HDC dc = GetDC(report);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(report, WM_GETFONT, 0, 0));
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE line{};
  GetTextExtentPoint32W(dc, std::wstring(99, L'0').c_str(), 99, &line);
  SelectObject(dc, old);
  ReleaseDC(report, dc);
  EXPECT_GE(text.right, line.cx);
}

// A view smaller than its labels need at their 8 pt floor scrolls over the drawing instead of
// shrinking it; a large one needs no scrolling.
TEST_F(Win32Results, TheDiagramScrollsBelowTheLabelsFloor) {
  Press(ExampleFrameTexts());
  ASSERT_NE(Results(), nullptr);
  const HWND view = Page(DiagramViewId);
  const auto scrolls = [&](int bar) {
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    GetScrollInfo(view, bar, &info);
    const LONG style = GetWindowLongW(view, GWL_STYLE);
    const LONG shown = style & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL);
    return shown != 0 && info.nMax + 1 > int(info.nPage);
  };
  SetWindowPos(Results(), nullptr, 0, 0, 1400, 1000, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  Pump();
  EXPECT_FALSE(scrolls(SB_HORZ));
  EXPECT_FALSE(scrolls(SB_VERT));
  SetWindowPos(Results(), nullptr, 0, 0, 460, 330, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  Pump();
  EXPECT_TRUE(scrolls(SB_HORZ) || scrolls(SB_VERT));
}

// Each page shows its file as the file's reader sees it, with its full path; the two pages
// that save their file write it beside the report and say so.
TEST_F(Win32Results, EachPageShowsItsFileAsWritten) {
  Press(ExampleFrameTexts());
  ASSERT_NE(Results(), nullptr);
  const ResultsContent& content = *ShownResults(Results());
  const std::filesystem::path report = File(content.Files[ReportOutput].FileName);
  EXPECT_EQ(PageText(Page(ReportPageId + FileTextPart)), DecodedByWindows(report));
  EXPECT_EQ(TextOf(Page(ReportPageId + FilePathPart)), Utf8FromPath(report));
  EXPECT_EQ(GetWindowLongW(Page(ReportPageId + FileTextPart), GWL_STYLE) & ES_READONLY,
            ES_READONLY);
  LOGFONTW font{};
  GetObjectW(
      reinterpret_cast<HFONT>(SendMessageW(Page(ReportPageId + FileTextPart), WM_GETFONT, 0, 0)),
      sizeof font, &font);
  EXPECT_EQ(Utf8FromWide(font.lfFaceName), "Courier New");

  for (const auto& [base, file] :
       {std::pair{CombinationsPageId, &content.Files[CombinationsOutput]},
        std::pair{TracePageId, &content.Files[TraceOutput]}}) {
    SCOPED_TRACE(file->FileName);
    const std::filesystem::path path = File(file->FileName);
    EXPECT_EQ(TextOf(Page(base + FilePathPart)), Utf8FromPath(path));
    EXPECT_FALSE(std::filesystem::exists(path));  // a press writes only the report
    ChooseResultsTab(Results(),
                     base == CombinationsPageId ? ResultsTab::Combinations : ResultsTab::Trace);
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
  const DiagramFiles expected = WriteDiagramFiles(run.Input, run.Solution, "", cli.Path);
  ASSERT_EQ(expected.Written.size(), 5u);
  const ResultsContent& content = *ShownResults(Results());
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    SendMessageW(Page(CaseListId), LB_SETCURSEL, c, 0);
    EXPECT_EQ(content.Cases[std::size_t(c)].SheetFileName, expected.Written[std::size_t(c)]);
    const std::filesystem::path saved = File(content.Cases[std::size_t(c)].SheetFileName);
    EXPECT_EQ(SaveChosenSheet(Results(), {saved, SheetFormat::Svg}), "");
    EXPECT_EQ(ReadBytes(saved),
              ReadBytes(cli.Path / PathFromUtf8(expected.Written[std::size_t(c)])));
  }

  const std::filesystem::path png = Work.Path / PathFromUtf8("эпюры.png");
  EXPECT_EQ(SaveChosenSheet(Results(), {png, SheetFormat::Png}), "");
  EXPECT_EQ(TextOf(Page(SaveStatusId)), "Эпюры сохранены в файл " + Utf8FromPath(png));
  const std::string bytes = ReadBytes(png);
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
  const auto bigEndian = [&](std::size_t at) {
    return (unsigned(std::uint8_t(bytes[at])) << 24) |
           (unsigned(std::uint8_t(bytes[at + 1])) << 16) |
           (unsigned(std::uint8_t(bytes[at + 2])) << 8) | unsigned(std::uint8_t(bytes[at + 3]));
  };
  const SheetLayout layout = LayOutSheet(content.Cases[4].Sheet, SheetWidth);
  EXPECT_EQ(bigEndian(16), unsigned(std::ceil(layout.Width * 2)));
  EXPECT_EQ(bigEndian(20), unsigned(std::ceil(layout.Height * 2)));

  const std::set<std::string> before = ListNames(Work.Path);
  const std::string missing =
      SaveChosenSheet(Results(), {Work.Path / PathFromUtf8("нет/эпюры.svg"), SheetFormat::Svg});
  EXPECT_EQ(missing.rfind("Файл эпюр не записан: ", 0), 0u) << missing;
  EXPECT_EQ(TextOf(Page(SaveStatusId)), "");
  EXPECT_EQ(ListNames(Work.Path), before);
}

// A picture's colour at a point of the device.
using ColourAt = std::function<COLORREF(double x, double y)>;

// A white bitmap to paint on, top-down, 32 bits a pixel.
struct Canvas {
  Canvas(int width, int height) : Width(width), Height(height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    Dc = CreateCompatibleDC(nullptr);
    Bitmap = CreateDIBSection(Dc, &info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    Old = SelectObject(Dc, Bitmap);
    PatBlt(Dc, 0, 0, width, height, WHITENESS);
  }
  ~Canvas() {
    SelectObject(Dc, Old);
    DeleteObject(Bitmap);
    DeleteDC(Dc);
  }
  COLORREF At(double x, double y) const {
    GdiFlush();
    const DWORD p = static_cast<const DWORD*>(Bits)[std::lround(y) * Width + std::lround(x)];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  int Width, Height;
  HDC Dc = nullptr;
  HBITMAP Bitmap = nullptr;
  HGDIOBJ Old = nullptr;
  void* Bits = nullptr;
};

// Samples a painted panel where its geometry puts things, clear of the labels: ink at the
// middle of each piece of the outline (within a pixel), the loads' colour at the middle of each of their lines
// and arrows, and the diagram's fill or stroke halfway from the base to the curve a quarter of
// the way in from either end of each area (the labels stand at the middle). Returns how many
// points of the outline and the loads, and of the areas, were sampled.
static std::pair<int, int> SamplePanel(const ColourAt& colour, const DiagramPanel& panel,
                                       const PageMapping& m, const DeviceMap& d = {}) {
  const auto x = [&](double v) { return d.Left + m.X(v) * d.Scale; };
  const auto y = [&](double v) { return d.Top + m.Y(v) * d.Scale; };
  const auto underLabel = [&](double px, double py) {
    for (const Label& label : panel.Labels)
      if (px >= x(label.Bounds.Left) - 2 && px <= x(label.Bounds.Right) + 2 &&
          py >= y(label.Bounds.Top) - 2 && py <= y(label.Bounds.Bottom) + 2)
        return true;
    return false;
  };
  // A line one pixel wide stands on whole pixels: its ink within a pixel of the exact place.
  const auto inkNear = [&](double px, double py, COLORREF ink) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (colour(px + dx, py + dy) == ink) return true;
    return false;
  };
  // The loads are drawn over the outline and the areas: a point that near them is theirs.
  std::vector<Segment> loads = panel.Loads.Lines;
  for (const LoadArrow& a : panel.Loads.Arrows) loads.push_back({a.Tail, a.Tip});
  const auto nearLoad = [&](double px, double py) {
    const auto within = [&](Point a, Point b, double reach) {
      const double ax = x(a.X), ay = y(a.Y), dx = x(b.X) - ax, dy = y(b.Y) - ay;
      const double length = dx * dx + dy * dy;
      const double t =
          length > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length, 0.0, 1.0) : 0;
      return std::hypot(px - ax - t * dx, py - ay - t * dy) < reach;
    };
    for (const Segment& s : loads)
      if (within(s.A, s.B, 3)) return true;
    for (const LoadArrow& a : panel.Loads.Arrows)
      for (int i = 0; i < 3; ++i)
        if (within(a.Head[i], a.Head[(i + 1) % 3], 6)) return true;
    return false;
  };
  int outlined = 0;
  for (const Segment& s : panel.Outline) {
    const double px = x((s.A.X + s.B.X) / 2), py = y((s.A.Y + s.B.Y) / 2);
    if (underLabel(px, py) || nearLoad(px, py)) continue;
    EXPECT_TRUE(inkNear(px, py, ColourOf(OutlineColour))) << px << ", " << py;
    ++outlined;
  }
  for (const Segment& s : loads) {
    const double px = x((s.A.X + s.B.X) / 2), py = y((s.A.Y + s.B.Y) / 2);
    if (underLabel(px, py)) continue;
    EXPECT_TRUE(inkNear(px, py, ColourOf(LoadColour))) << px << ", " << py;
    ++outlined;
  }
  int filled = 0;
  for (const DiagramArea& area : panel.Areas) {
    const std::size_t n = area.Curve.size();
    if (n < 2) continue;
    for (double t : {0.25, 0.75}) {
      const auto along = [t](Point a, Point b) {
        return Point{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
      };
      const Point base = along(area.BaseStart, area.BaseEnd);
      const double at = (n - 1) * t;
      const std::size_t i = std::min(n - 2, std::size_t(at));
      const Point& a = area.Curve[i];
      const Point& b = area.Curve[i + 1];
      const Point curve{a.X + (b.X - a.X) * (at - i), a.Y + (b.Y - a.Y) * (at - i)};
      const double px = x((base.X + curve.X) / 2), py = y((base.Y + curve.Y) / 2);
      if (std::hypot(x(base.X) - x(curve.X), y(base.Y) - y(curve.Y)) < 12 || underLabel(px, py) ||
          nearLoad(px, py))
        continue;
      const AreaStyle style = StyleOf(area);
      const COLORREF got = colour(px, py);
      EXPECT_TRUE(got == ColourOf(style.Fill) || got == ColourOf(style.Stroke)) << px << ", " << py;
      ++filled;
    }
  }
  return {outlined, filled};
}

// The diagram view painted into a bitmap, each of M, N and Q: the outline and the diagram
// where the view's geometry maps them, white paper in the margin.
TEST_F(Win32Results, TheViewPaintsTheOutlineAndTheDiagramWhereTheGeometryPutsThem) {
  Press(ExampleFrameTexts());
  ASSERT_NE(Results(), nullptr);
  const CaseContent& shown = ShownResults(Results())->Cases[1];  // snow: every element bent
  for (DiagramKind kind : DiagramKinds) {
    SCOPED_TRACE(PanelCaption(kind));
    Canvas canvas(700, 500);
    PaintDiagramView(canvas.Dc, shown.Source, kind, {canvas.Width, canvas.Height}, 96);
    const DiagramViewLayout view =
        LayOutDiagramView(shown.Source, kind, canvas.Width, canvas.Height);
    const auto [outlined, filled] = SamplePanel([&](double x, double y) { return canvas.At(x, y); },
                                                view.Drawing.Panel, view.Drawing.Mapping);
    EXPECT_GE(outlined, 3 + int(view.Drawing.Panel.Loads.Arrows.size()) / 2);
    EXPECT_GE(filled, 1);
    EXPECT_EQ(canvas.At(2, canvas.Height - 3), RGB(255, 255, 255));
  }
}

// What «Печать…» puts on its one page, here a page of A4's shape, and the PNG «Сохранить…»
// writes: the case's sheet with all three diagrams, each where the sheet's layout puts it.
TEST_F(Win32Results, TheSheetHoldsTheThreeDiagramsOnOnePage) {
  Press(ExampleFrameTexts());
  ASSERT_NE(Results(), nullptr);
  const CaseSheet& sheet = ShownResults(Results())->Cases[2].Sheet;  // wind
  const SheetLayout layout = LayOutSheet(sheet, SheetWidth);

  Canvas page(1240, 1754);
  PaintSheetGdi(page.Dc, sheet, {0, 0, page.Width, page.Height});
  const double scale = std::min(page.Width / layout.Width, page.Height / layout.Height);
  const DeviceMap onPage{scale, (page.Width - layout.Width * scale) / 2, 0};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto [outlined, filled] = SamplePanel([&](double x, double y) { return page.At(x, y); },
                                                sheet.Panels[i], layout.Drawings[i], onPage);
    EXPECT_GE(outlined, 3);
    EXPECT_GE(filled, 1);
  }

  // The PNG read back by the system's own decoder.
  const std::string png = SheetPngBytes(sheet);
  ASSERT_FALSE(png.empty());
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
  {
    IStream* stream =
        SHCreateMemStream(reinterpret_cast<const BYTE*>(png.data()), UINT(png.size()));
    ASSERT_NE(stream, nullptr);
    Gdiplus::Bitmap image(stream);
    ASSERT_EQ(image.GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(image.GetWidth(), unsigned(std::ceil(layout.Width * 2)));
    EXPECT_EQ(image.GetHeight(), unsigned(std::ceil(layout.Height * 2)));
    const ColourAt pixel = [&](double x, double y) {
      Gdiplus::Color c;
      image.GetPixel(INT(std::lround(x)), INT(std::lround(y)), &c);
      return RGB(c.GetR(), c.GetG(), c.GetB());
    };
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const auto [outlined, filled] =
          SamplePanel(pixel, sheet.Panels[i], layout.Drawings[i], {2, 0, 0});
      EXPECT_GE(outlined, 3);
      EXPECT_GE(filled, 1);
    }
    stream->Release();
  }
  Gdiplus::GdiplusShutdown(token);
}

// A refused press leaves the results as they were, open or closed, under a line that says
// they are old; closed, it opens again at the next press that wrote its report, where the
// student left it, and the line is gone.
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
  const FileContent& shown = ShownResults(Results())->Files[ReportOutput];
  EXPECT_EQ(shown.Path, File(shown.FileName));
  const HWND old = Page(OldResultsId);
  EXPECT_TRUE(IsWindowVisible(old));
  EXPECT_EQ(TextOf(old), "Показаны результаты предыдущего расчета (" + shown.FileName +
                             "): последний расчет не выполнен — см. сообщение в окне");
  EXPECT_LT(PlaceOf(old).bottom, PlaceOf(Page(ResultsTabsId)).top);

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
  EXPECT_FALSE(IsWindowVisible(old));
}

// Minimized, the window comes back with the next press that writes its report, the keyboard
// left in Form1; a refused press leaves it minimized.
TEST_F(Win32Results, ComesBackFromMinimizedAtTheNextReport) {
  Press(ExampleFrameTexts());
  ASSERT_NE(Results(), nullptr);
  ShowWindow(Results(), SW_SHOWMINNOACTIVE);
  Pump();
  ASSERT_TRUE(IsIconic(Results()));
  FormTexts refused = ExampleFrameTexts();
  refused.Text[9] = "";
  Press(refused);
  EXPECT_TRUE(IsIconic(Results()));
  const HWND focus = GetFocus();
  Press(ExampleFrameTexts());
  EXPECT_FALSE(IsIconic(Results()));
  EXPECT_TRUE(IsWindowVisible(Results()));
  EXPECT_EQ(GetActiveWindow(), Form);
  EXPECT_EQ(GetFocus(), focus);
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

// The load code and gamma_f chosen on «Сочетания»: the text follows at once, a refused gamma_f
// leaves it and keeps the file from being written, and the choice holds for the next press.
TEST_F(Win32Results, TheRulesChosenOnTheCombinationsPageChangeItsTextAndFile) {
  Press(ExampleFrameTexts());
  ASSERT_NE(Results(), nullptr);
  ChooseResultsTab(Results(), ResultsTab::Combinations);
  const HWND code = Page(CombinationsCodeId), factor = Page(CombinationsFactorId);
  const HWND text = Page(CombinationsPageId + FileTextPart);
  const HWND status = Page(CombinationsPageId + FileStatusPart);
  EXPECT_EQ(TextOf(factor), "1.1");
  const std::string byDefault = PageText(text);

  SendMessageW(code, CB_SETCURSEL, 1, 0);
  SendMessageW(Results(), WM_COMMAND, MAKEWPARAM(CombinationsCodeId, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(code));
  SetWindowTextW(factor, L"1.2");
  Pump();
  const std::string chosen = PageText(text);
  EXPECT_NE(chosen, byDefault);
  ScratchDirectory elsewhere;
  FormTexts texts = ExampleFrameTexts();
  const RunOutcome run = RunCalculation(texts, elsewhere.Path);
  EXPECT_EQ(chosen, CombinationsText(run.Input, run.Solution,
                                     {.Code = LoadCode::Sp2016, .RoofLoadFactor = 1.2}, ""));
  EXPECT_EQ(TextOf(status), "");

  SetWindowTextW(factor, L"1,3");
  Pump();
  EXPECT_EQ(TextOf(status).rfind("Текст не обновлен: коэффициент надежности gamma_f \"1,3\"", 0),
            0u)
      << TextOf(status);
  EXPECT_EQ(PageText(text), chosen);
  SendMessageW(Page(CombinationsPageId + FileSavePart), BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(TextOf(status).rfind("Файл сочетаний не записан: коэффициент", 0), 0u)
      << TextOf(status);
  const std::filesystem::path file =
      File(ShownResults(Results())->Files[CombinationsOutput].FileName);
  EXPECT_FALSE(std::filesystem::exists(file));

  SetWindowTextW(factor, L"1.2");
  SendMessageW(Page(CombinationsPageId + FileSavePart), BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(DecodedByWindows(file), chosen);
  Press(ExampleFrameTexts());
  EXPECT_EQ(PageText(text), chosen);
  EXPECT_EQ(TextOf(status), "");
}

// A slip in a box: its note above the tabs; the example frame's press takes it away.
TEST_F(Win32Results, NotesOfTheSlipsAboveThePages) {
  FormTexts texts = ExampleFrameTexts();
  texts.Text[17] = "10 0";  // T
  Press(texts);
  ASSERT_NE(Results(), nullptr);
  const HWND notes = Page(NotesId);
  EXPECT_TRUE(IsWindowVisible(notes));
  EXPECT_EQ(TextOf(notes), "В поле T прочитано 10, остальное («0») отброшено");
  const RECT line = PlaceOf(notes), tabs = PlaceOf(Page(ResultsTabsId));
  EXPECT_LT(line.bottom, tabs.top);
  EXPECT_GT(line.bottom - line.top, 10);

  Press(ExampleFrameTexts());
  EXPECT_FALSE(IsWindowVisible(notes));
  EXPECT_LT(PlaceOf(Page(ResultsTabsId)).top, tabs.top);
}

// Moments of inertia in cm^4: a line above the tabs, whichever page is shown, says the links
// are not rigid; the example frame's press takes it away.
TEST_F(Win32Results, AWarningAboveThePagesWhereTheLinksAreNotRigid) {
  FormTexts texts = ExampleFrameTexts();
  texts.Text[7] = "8000000";  // Il, Iu and Ig
  texts.Text[4] = "2000000";
  texts.Text[10] = "5000000";
  Press(texts);
  ASSERT_NE(Results(), nullptr);
  const HWND warning = Page(LinkWarningId);
  EXPECT_TRUE(IsWindowVisible(warning));
  EXPECT_EQ(TextOf(warning), ShownResults(Results())->LinkWarning);
  EXPECT_EQ(TextOf(warning).rfind("Внимание: жесткие вставки и консоли", 0), 0u) << TextOf(warning);
  const RECT line = PlaceOf(warning), tabs = PlaceOf(Page(ResultsTabsId));
  EXPECT_LT(line.bottom, tabs.top);
  EXPECT_GT(line.bottom - line.top, 10);

  Press(ExampleFrameTexts());
  EXPECT_FALSE(IsWindowVisible(warning));
  EXPECT_LT(PlaceOf(Page(ResultsTabsId)).top, tabs.top);
}
