// The Win32 Form1 on Wine's display-less driver, whose one screen is 1024 x 768 at 96 DPI: too
// small for the table (1313 x 738 and a frame), so the window stands at the smallest readable
// scale with a horizontal scroll bar.

#include "tests/win32/win32_form.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/example_frame.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "ui/report_check/report_drop.h"
#include "ui/form1/form1_fit.h"
#include "ui/run/run.h"
#include "files/utf8_path.h"
#include "files/wide_text.h"
#include "ui/win32/form1_win32.h"

TEST_F(Win32Form, EveryControlAtTheOneFittedScaleWithItsCaptionAndFont) {
  EXPECT_EQ(TextOf(Form), "Form1");
  const double scale = MinimumForm1Scale();
  const ScaledForm1 table = ScaleForm1(scale);
  const HDC dc = GetDC(Form);
  for (const ControlSpec& entry : table.Controls) {
    SCOPED_TRACE(std::string(entry.Name));
    const HWND control = Item(ControlId(entry));
    ASSERT_NE(control, nullptr);
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, Form, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, TwipsToPixels(entry.Place.Left, 96));
    EXPECT_EQ(place.top, TwipsToPixels(entry.Place.Top, 96));
    EXPECT_EQ(place.right - place.left, TwipsToPixels(entry.Place.Width, 96));
    // A label lower than a line of its font grows to the line; nothing else changes height.
    if (entry.Kind == ControlKind::Label)
      EXPECT_GE(place.bottom - place.top, TwipsToPixels(entry.Place.Height, 96));
    else
      EXPECT_EQ(place.bottom - place.top, TwipsToPixels(entry.Place.Height, 96));

    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    EXPECT_EQ(Utf8FromWide(font.lfFaceName), entry.Font.Family);
    EXPECT_EQ(font.lfHeight, -std::lround(entry.Font.Points * 96 / 72));
    EXPECT_EQ(font.lfWeight, entry.Font.Bold ? FW_BOLD : FW_NORMAL);
    EXPECT_EQ(font.lfItalic != 0, entry.Font.Italic);
    EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);

    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (entry.Kind == ControlKind::TextBox) {
      EXPECT_EQ(TextOf(control), InitialFormTexts().Text[entry.Box]);
      EXPECT_EQ((style & ES_CENTER) != 0, entry.Align == TextAlign::Centre);
    } else {
      EXPECT_EQ(TextOf(control), entry.Caption);
    }
    if (entry.Kind == ControlKind::Label) {
      EXPECT_EQ((style & SS_TYPEMASK) == SS_CENTER, entry.Align == TextAlign::Centre);
      EXPECT_TRUE(style & SS_NOPREFIX);
      const COLORREF expected =
          entry.Colour ? RGB(entry.Colour->Red, entry.Colour->Green, entry.Colour->Blue)
                       : GetSysColor(COLOR_WINDOWTEXT);
      SendMessageW(Form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(control));
      EXPECT_EQ(GetTextColor(dc), expected);
    }
  }
  ReleaseDC(Form, dc);

  // The whole window inside the screen, the part of the table that does not fit behind the
  // scroll bar.
  RECT window, work;
  GetWindowRect(Form, &window);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_GE(window.left, work.left);
  EXPECT_GE(window.top, work.top);
  EXPECT_LE(window.right, work.right);
  EXPECT_LE(window.bottom, work.bottom);
  const LONG style = GetWindowLongW(Form, GWL_STYLE);
  EXPECT_TRUE(style & WS_HSCROLL);
  EXPECT_FALSE(style & WS_VSCROLL);
  RECT client;
  GetClientRect(Form, &client);
  EXPECT_LT(client.right, TwipsToPixels(table.ClientArea.Width, 96));
  EXPECT_EQ(client.bottom, TwipsToPixels(table.ClientArea.Height, 96));
}

TEST_F(Win32Form, ScrollingMovesEveryControlAlike) {
  const HWND text11 = Item(11), text3 = Item(3);
  RECT before11, before3, after11, after3;
  GetWindowRect(text11, &before11);
  GetWindowRect(text3, &before3);
  SendMessageW(Form, WM_HSCROLL, SB_PAGEDOWN, 0);
  GetWindowRect(text11, &after11);
  GetWindowRect(text3, &after3);
  const int moved = before11.left - after11.left;
  EXPECT_GT(moved, 0);
  EXPECT_EQ(before3.left - after3.left, moved);
  EXPECT_EQ(after11.top, before11.top);
  EXPECT_EQ(GetScrollPos(Form, SB_HORZ), moved);
}

// Tabbing to a box out of view scrolls it into view, and back to the first scrolls back. At
// 144 DPI on this screen the window scrolls both ways, and Text17 stands below the view.
TEST_F(Win32Form, TabbingScrollsTheFocusedBoxIntoView) {
  RECT suggested{0, 0, 800, 600};
  SendMessageW(Form, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  const LONG style = GetWindowLongW(Form, GWL_STYLE);
  ASSERT_TRUE((style & WS_HSCROLL) && (style & WS_VSCROLL));
  RECT client;
  GetClientRect(Form, &client);
  const auto place = [&](int box) {
    RECT r;
    GetWindowRect(Item(box), &r);
    MapWindowPoints(HWND_DESKTOP, Form, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  ASSERT_GT(place(17).bottom, client.bottom);

  SetFocus(Item(17));
  Pump();
  const int down = GetScrollPos(Form, SB_VERT);
  EXPECT_GT(down, 0);
  EXPECT_GE(place(17).top, 0);
  EXPECT_LE(place(17).bottom, client.bottom);
  EXPECT_LE(place(17).right, client.right);

  // Back up only as far as the name box needs, a line of room above it.
  SetFocus(Item(1));
  Pump();
  EXPECT_LT(GetScrollPos(Form, SB_VERT), down);
  EXPECT_GE(place(1).top, 0);
  EXPECT_LE(place(1).bottom, client.bottom);
}

TEST_F(Win32Form, FocusStartsInTheNameWithItsTextSelectedAndFollowsTheTable) {
  EXPECT_EQ(GetFocus(), Item(1));
  DWORD start = 1, end = 0;
  SendMessageW(Item(1), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, DWORD(GetWindowTextLengthW(Item(1))));

  std::vector<int> order;
  HWND control = Item(1);
  for (int step = 0; step < 18; ++step) {
    order.push_back(GetDlgCtrlID(control));
    control = GetNextDlgTabItem(Form, control, FALSE);
  }
  std::vector<int> expected = {1, 2, Command1Id};
  for (int box = 3; box <= 17; ++box) expected.push_back(box);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(control, Item(1));  // and round again
}

// Each way a student presses: a click, Enter in any box, Space on the button. Each writes the
// report the run writes for the same texts, and shows the run's caption.
TEST_F(Win32Form, EveryWayOfPressingWritesTheRunsReport) {
  const FormTexts typed = ExampleFrameTexts();
  ScratchDirectory reference;
  FormTexts run = typed;
  const RunOutcome outcome = RunCalculation(run, reference.Path);
  ASSERT_EQ(outcome.End, RunEnd::ReportWritten);
  const std::string expected = ReadBytes(reference.Path / PathFromUtf8(outcome.FileName));
  const std::filesystem::path report = Work.Path / PathFromUtf8(outcome.FileName);

  struct Press {
    const char* Way;
    void (*Do)(Win32Form& test);
  };
  const Press presses[] = {
      {"click",
       [](Win32Form& t) {
         SendMessageW(t.Item(Command1Id), BM_CLICK, 0, 0);
         t.Pump();
       }},
      {"Enter in the name", [](Win32Form& t) { t.Key(t.Item(1), VK_RETURN); }},
      {"Enter in Text17", [](Win32Form& t) { t.Key(t.Item(17), VK_RETURN); }},
      {"Space on Command1", [](Win32Form& t) { t.Key(t.Item(Command1Id), VK_SPACE); }},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.Way);
    std::filesystem::remove(report);
    Type(typed);
    press.Do(*this);
    EXPECT_EQ(ReadBytes(report), expected);
    EXPECT_EQ(TextOf(Item(Label25Id)), Success + outcome.FileName);
  }
}

TEST_F(Win32Form, PlaceholdersAndMissingValuesAreShownInTheBoxes) {
  SendMessageW(Item(Command1Id), BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(TextOf(Item(1)), "Вашу фамилию");
  EXPECT_EQ(TextOf(Item(Label25Id)), "Исправьте фамилию и инициалы на Ваши");

  SetWindowTextW(Item(1), L"Петров ПП");
  SetWindowTextW(Item(2), L"3ПГ311");
  SetWindowTextW(Item(6), L"12.5 м");
  SendMessageW(Item(Command1Id), BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(TextOf(Item(6)), "12.5 м");  // read as 12.5, kept as typed
  for (int box : {3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
    EXPECT_EQ(TextOf(Item(box)), "Нет значения") << box;
  EXPECT_TRUE(std::filesystem::is_empty(Work.Path));
}

// A click into a box that is there to be typed over selects it whole; into a number it leaves
// the caret where it fell.
TEST_F(Win32Form, AClickSelectsATextToTypeOver) {
  for (const auto& [box, text, selects] :
       {std::tuple{15, L"Нет значения", true}, std::tuple{1, L"ИИванов ИИ", true},
        std::tuple{2, L"Вашу группу", true}, std::tuple{9, L"24.5", false}}) {
    SCOPED_TRACE(box);
    const HWND edit = Item(box);
    SetWindowTextW(edit, text);
    SetFocus(Item(box == 1 ? 2 : 1));
    RECT client{};
    GetClientRect(edit, &client);
    const LPARAM at = MAKELPARAM(client.right / 2, client.bottom / 2);
    PostMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(edit, WM_LBUTTONUP, 0, at);
    Pump();
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (selects) {
      EXPECT_EQ(start, 0u);
      EXPECT_EQ(end, DWORD(wcslen(text)));
    } else {
      EXPECT_EQ(start, end);
    }
  }
}

// A file dropped onto the window, as Explorer hands it over: a report fills every box.
static void DropFile(HWND form, const std::wstring& file) {
  const std::size_t size = sizeof(DROPFILES) + (file.size() + 2) * sizeof(wchar_t);
  const HGLOBAL memory = GlobalAlloc(GHND, size);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::copy(file.begin(), file.end(), reinterpret_cast<wchar_t*>(drop + 1));
  GlobalUnlock(memory);
  SendMessageW(form, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

TEST_F(Win32Form, ADroppedReportFillsTheBoxes) {
  FormTexts written = ExampleFrameTexts();
  RunCalculation(written, Work.Path);
  const std::filesystem::path report =
      Work.Path / PathFromUtf8(ReportFileName(written.Text[1], written.Text[2]));
  FormTexts typed = ExampleFrameTexts();
  typed.Text[1] = "Сидоров СС";
  typed.Text[15] = "Нет значения";
  Type(typed);
  WriteBytes(Work.Path / "notes.txt", "Отчет сдан.\r\n");
  DropFile(Form, (Work.Path / "notes.txt").wstring());
  Pump();
  for (int box = 1; box <= 17; ++box) EXPECT_EQ(TextOf(Item(box)), typed.Text[box]) << box;
  EXPECT_TRUE(TextOf(Item(Label25Id)).starts_with("Файл «notes.txt» не отчет этой программы"));

  DropFile(Form, report.wstring());
  Pump();
  FormTexts recovered;
  FillFormFromReport(recovered, "", ReadBytes(report));
  for (int box = 1; box <= 17; ++box) EXPECT_EQ(TextOf(Item(box)), recovered.Text[box]) << box;
  EXPECT_EQ(TextOf(Item(1)), "Петров ПП");
  EXPECT_EQ(TextOf(Item(Label25Id)),
            "Поля заполнены из отчета «" + Utf8FromPath(report.filename()) + "».");
}

// A case without solution is said on the window's surface, one line for each, from the top-left
// corner down; the controls keep their place over it.
TEST_F(Win32Form, NoSolutionIsDrawnOnTheSurface) {
  FormTexts stiff = ExampleFrameTexts();
  for (int box : {4, 7, 10}) stiff.Text[box] = "1e12";  // Iu, Il, Ig
  stiff.Text[5] = "0.999";                              // bu
  Type(stiff);
  SendMessageW(Item(Command1Id), BM_CLICK, 0, 0);
  Pump();
  const std::vector<std::string> expected(5, "нет решения");
  EXPECT_EQ(Form1Record(Form).SurfaceLines, expected);

  // Drawn onto white: five bands of ink, one a line, from the top-left corner down.
  const int width = 200, height = 300;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  SelectObject(dc, bitmap);
  PatBlt(dc, 0, 0, width, height, WHITENESS);
  PaintSurfaceLines(Form, dc);
  GdiFlush();
  const auto* pixels = static_cast<const DWORD*>(bits);
  int bands = 0, firstInk = -1;
  bool inkAbove = false;
  for (int y = 0; y < height; ++y) {
    bool ink = false;
    for (int x = 0; x < width && !ink; ++x) ink = (pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF;
    if (ink && firstInk < 0) firstInk = y;
    if (ink && !inkAbove) ++bands;
    inkAbove = ink;
  }
  DeleteDC(dc);
  DeleteObject(bitmap);
  EXPECT_EQ(bands, 5);
  EXPECT_GE(firstInk, 0);
  EXPECT_LT(firstInk, 8);
}

// Moved to a monitor of 144 DPI, the window is laid out again for it: places and fonts at the
// new DPI, at the scale that fits that screen.
TEST_F(Win32Form, ChangeOfDpiLaysTheWindowOutAgain) {
  RECT suggested{0, 0, 800, 600};
  SendMessageW(Form, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  const ScaledForm1 table = ScaleForm1(MinimumForm1Scale());
  for (const ControlSpec& entry : table.Controls) {
    if (entry.Kind != ControlKind::TextBox) continue;
    SCOPED_TRACE(std::string(entry.Name));
    RECT place;
    GetWindowRect(Item(ControlId(entry)), &place);
    MapWindowPoints(HWND_DESKTOP, Form, reinterpret_cast<POINT*>(&place), 2);
    // The view scrolled back to its start: positions as drawn.
    EXPECT_EQ(place.top, TwipsToPixels(entry.Place.Top, 144));
    EXPECT_EQ(place.right - place.left, TwipsToPixels(entry.Place.Width, 144));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Item(ControlId(entry)), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -std::lround(entry.Font.Points * 144 / 72));
  }
}

// The user's wheel settings for the length of a test, restored after it.
class WheelSettings {
 public:
  WheelSettings(UINT lines, UINT chars) {
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &Lines, 0);
    SystemParametersInfoW(SPI_GETWHEELSCROLLCHARS, 0, &Chars, 0);
    Set(lines, chars);
  }
  ~WheelSettings() { Set(Lines, Chars); }
  static void Set(UINT lines, UINT chars) {
    SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
    SystemParametersInfoW(SPI_SETWHEELSCROLLCHARS, chars, nullptr, 0);
  }

 private:
  UINT Lines = 3, Chars = 3;
};

class Win32FormWheel : public Win32Form {
 public:
  // A wheel message as the system posts it to `target` (the focused control, or the one under
  // the mouse), with the mouse over the middle of it.
  void Wheel(HWND target, int delta, WORD keys = 0, UINT message = WM_MOUSEWHEEL) {
    RECT place;
    GetWindowRect(target, &place);
    PostMessageW(target, message, MAKEWPARAM(keys, WORD(short(delta))),
                 MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2));
    Pump();
  }
  // A control's place in the window's client area.
  RECT Place(HWND control) const {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, Form, reinterpret_cast<POINT*>(&place), 2);
    return place;
  }
  // One line of scrolling: the height of the name box as drawn.
  int Line() const {
    const RECT name = Place(Item(1));
    return name.bottom - name.top;
  }
  int Pos(int bar) const { return GetScrollPos(Form, bar); }
  // The farthest the view scrolls along `bar`.
  int ScrollLimit(int bar) const {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(Form, bar, &info);
    return info.nMax - int(info.nPage) + 1;
  }
};

// Scrolled only across, the wheel scrolls across: a notch moves the view, every control with
// it, up to the end of the table and no further, and back.
TEST_F(Win32FormWheel, WithOnlyTheBarAcrossTheWheelScrollsAcross) {
  ASSERT_TRUE(GetWindowLongW(Form, GWL_STYLE) & WS_HSCROLL);
  ASSERT_FALSE(GetWindowLongW(Form, GWL_STYLE) & WS_VSCROLL);
  WheelSettings settings(1, 3);
  RECT client;
  GetClientRect(Form, &client);
  const int end =
      TwipsToPixels(ScaleForm1(MinimumForm1Scale()).ClientArea.Width, 96) - client.right;
  ASSERT_GT(end, Line());
  const RECT start11 = Place(Item(11));

  Wheel(Form, -WHEEL_DELTA);  // towards the user: on through the table
  EXPECT_EQ(Pos(SB_HORZ), Line());
  const RECT moved11 = Place(Item(11));
  EXPECT_EQ(start11.left - moved11.left, Line());
  EXPECT_EQ(moved11.top, start11.top);

  for (int notch = 0; notch < 10; ++notch) Wheel(Form, -WHEEL_DELTA);
  EXPECT_EQ(Pos(SB_HORZ), end);
  EXPECT_EQ(start11.left - Place(Item(11)).left, end);
  for (int notch = 0; notch < 10; ++notch) Wheel(Form, WHEEL_DELTA);
  EXPECT_EQ(Pos(SB_HORZ), 0);
  EXPECT_EQ(Place(Item(11)).left, start11.left);
}

// A notch scrolls by the system's lines per notch, or by a page where it says WHEEL_PAGESCROLL.
// At 192 DPI on this screen the table reaches more than a page beyond the view across.
TEST_F(Win32FormWheel, ANotchScrollsTheSystemsLinesOrAPage) {
  RECT suggested{0, 0, 800, 600};
  SendMessageW(Form, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  // A page as a click beside the bar's thumb moves it.
  SendMessageW(Form, WM_HSCROLL, SB_PAGEDOWN, 0);
  const int page = Pos(SB_HORZ);
  ASSERT_LT(page, ScrollLimit(SB_HORZ));
  ASSERT_GT(page, 5 * Line());
  struct Setting {
    UINT Lines;
    int Notch;  // pixels
  };
  for (const Setting& setting :
       {Setting{1, Line()}, Setting{5, 5 * Line()}, Setting{WHEEL_PAGESCROLL, page}}) {
    SCOPED_TRACE(setting.Lines);
    WheelSettings settings(setting.Lines, 3);
    SendMessageW(Form, WM_HSCROLL, SB_TOP, 0);
    const RECT start = Place(Item(17));
    Wheel(Form, -WHEEL_DELTA, MK_SHIFT);
    EXPECT_EQ(Pos(SB_HORZ), setting.Notch);
    EXPECT_EQ(start.left - Place(Item(17)).left, setting.Notch);
  }
}

// A fine wheel sends a notch in parts smaller than WHEEL_DELTA: the parts add up to the notch,
// however small each is.
TEST_F(Win32FormWheel, PartsOfANotchAddUpToTheNotch) {
  WheelSettings settings(1, 1);
  ASSERT_LT(Line(), WHEEL_DELTA);  // so that one part alone is less than a pixel
  Wheel(Form, -1);
  EXPECT_EQ(Pos(SB_HORZ), 0);
  for (int part = 1; part < WHEEL_DELTA; ++part) Wheel(Form, -1);
  EXPECT_EQ(Pos(SB_HORZ), Line());
  for (int part : {-50, -50, -20}) Wheel(Form, part);
  EXPECT_EQ(Pos(SB_HORZ), 2 * Line());
  for (int part : {30, 30, 30, 30}) Wheel(Form, part);
  EXPECT_EQ(Pos(SB_HORZ), Line());
}

// The wheel goes to the focused control (or, on newer Windows, to the one under the mouse): over
// a box, the button or a label it scrolls the form, and a box keeps its text and selection.
TEST_F(Win32FormWheel, TheWheelOverAnyControlScrollsTheForm) {
  WheelSettings settings(2, 3);
  for (const int id : {1, 11, Command1Id, Label25Id}) {
    SCOPED_TRACE(id);
    const HWND control = Item(id);
    if (id != Label25Id) SetFocus(control);
    Pump();
    const std::string text = TextOf(control);
    DWORD selStart = 0, selEnd = 0;
    SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                 reinterpret_cast<LPARAM>(&selEnd));
    SendMessageW(Form, WM_HSCROLL, SB_TOP, 0);
    const RECT before = Place(Item(17));

    Wheel(control, -WHEEL_DELTA);
    EXPECT_EQ(Pos(SB_HORZ), 2 * Line());
    EXPECT_EQ(before.left - Place(Item(17)).left, 2 * Line());
    EXPECT_EQ(TextOf(control), text);
    DWORD afterStart = 0, afterEnd = 0;
    SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&afterStart),
                 reinterpret_cast<LPARAM>(&afterEnd));
    EXPECT_EQ(afterStart, selStart);
    EXPECT_EQ(afterEnd, selEnd);
  }
}

// Scrolled both ways (144 DPI on this screen), the wheel scrolls down, with Shift held across,
// and a tilt of the wheel across by the system's characters per notch, to the right when
// positive.
TEST_F(Win32FormWheel, ScrolledBothWaysShiftAndTheTiltScrollAcross) {
  RECT suggested{0, 0, 800, 600};
  SendMessageW(Form, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  const LONG style = GetWindowLongW(Form, GWL_STYLE);
  ASSERT_TRUE((style & WS_HSCROLL) && (style & WS_VSCROLL));
  WheelSettings settings(2, 1);
  const RECT start = Place(Item(17));

  Wheel(Item(11), -WHEEL_DELTA);
  EXPECT_EQ(Pos(SB_VERT), 2 * Line());
  EXPECT_EQ(Pos(SB_HORZ), 0);
  Wheel(Item(11), -WHEEL_DELTA, MK_SHIFT);
  EXPECT_EQ(Pos(SB_VERT), 2 * Line());
  EXPECT_EQ(Pos(SB_HORZ), 2 * Line());
  Wheel(Item(11), WHEEL_DELTA, 0, WM_MOUSEHWHEEL);
  EXPECT_EQ(Pos(SB_HORZ), 3 * Line());
  Wheel(Item(11), -2 * WHEEL_DELTA, 0, WM_MOUSEHWHEEL);
  EXPECT_EQ(Pos(SB_HORZ), Line());
  EXPECT_EQ(Pos(SB_VERT), 2 * Line());

  const RECT now = Place(Item(17));
  EXPECT_EQ(start.left - now.left, Line());
  EXPECT_EQ(start.top - now.top, 2 * Line());
}

// A window drawn whole has nothing to scroll: the wheel leaves every control where it is.
TEST_F(Win32FormWheel, AWindowThatFitsStaysPut) {
  RECT suggested{0, 0, 800, 600};
  SendMessageW(Form, WM_DPICHANGED, MAKEWPARAM(48, 48), reinterpret_cast<LPARAM>(&suggested));
  const LONG style = GetWindowLongW(Form, GWL_STYLE);
  ASSERT_FALSE(style & (WS_HSCROLL | WS_VSCROLL));
  const RECT before = Place(Item(17));
  Wheel(Item(11), -WHEEL_DELTA);
  Wheel(Item(11), -WHEEL_DELTA, MK_SHIFT);
  Wheel(Item(11), WHEEL_DELTA, 0, WM_MOUSEHWHEEL);
  const RECT after = Place(Item(17));
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
}
