/*
 * Builds the native results window and fills it from the content computed for Form1's last press.
 * Window creation attaches a ResultsState to the handle, then makes the tabs, banners and page
 * controls, and then the fonts; later messages find that state again through the handle. Controls
 * of different tabs are siblings that share one area, so switching tabs shows one list and hides
 * the others. Showing a press writes texts first and lays out afterwards, because the banners'
 * heights depend on their words. Sizes are written for 96 DPI and scaled by the state's Dpi, which
 * must be set before anything is measured or placed.
 */
#include "ui/win32/results_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>

#include "files/utf8_path.h"
#include "files/wide_text.h"
#include "ui/results/results_placement.h"
#include "ui/run/version.h"
#include "ui/win32/form1_win32_controls.h"
#include "ui/win32/results_win32_state.h"
#include "ui/win32/win32_common.h"

static constexpr wchar_t ResultsClass[] = L"KarkasResults";
// Also passed to AdjustWindowRectExForDpi when frames are computed, so the computed sizes fit the
// window really created. WS_CLIPCHILDREN keeps the window's own background from being painted over
// its controls.
static constexpr DWORD ResultsStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// A page that shows a file: the report's, or one that saves its file beside it (a FileText
// row of OutputFiles), with the choice of the rules where its file takes them.
struct FilePage {
  // Index into both OutputFiles and the Files of the results content, so the two must keep the
  // same order.
  std::size_t Row;
  ResultsTab Tab;
  // First control id of the page; the File...Part constants are added to it. Row 2 has base 330,
  // so its path is 331 and its text 332.
  int Base;
  std::string Caption;
  // The page has a save button and a status line; without this those two ids have no control
  // behind them.
  bool Saves;
  bool Chooses;
};
// One entry for each row of OutputFiles except those shown as case sheets. The cast from row to
// tab holds because ResultsTab numbers its values as the rows.
static const std::vector<FilePage> FilePages = [] {
  std::vector<FilePage> pages;
  for (std::size_t row = 0; row < OutputFiles.size(); ++row)
    if (OutputFiles[row].Shows != OutputPage::CaseSheets)
      pages.push_back({row, static_cast<ResultsTab>(row), FilePageId(row),
                       std::string(OutputFiles[row].PathCaption),
                       OutputFiles[row].Shows == OutputPage::FileText,
                       OutputFiles[row].TakesRules});
  return pages;
}();

// The report's widest line has 99 columns, the combinations' 100; a printed page holds about
// 44 lines. The window opens to show them whole across.
static constexpr int ShownColumns = 102;
static constexpr int ShownLines = 44;
static constexpr SIZE MinimumSize{ResultsMinimumSize.Width, ResultsMinimumSize.Height};
static constexpr int Margin = 8;
static constexpr int RowHeight = 24;
static constexpr int SaveWidth = 150;
static constexpr int WarningPad = 4;
// The warning's ink and paper, as the Qt window draws it.
static constexpr COLORREF WarningInk = RGB(0x8a, 0x1c, 0x00);
static constexpr COLORREF WarningPaper = RGB(0xff, 0xf4, 0xd6);
static constexpr COLORREF NotesInk = RGB(0x1a, 0x3a, 0x6a);
static constexpr COLORREF NotesPaper = RGB(0xe8, 0xf0, 0xfc);

// Valid from WM_NCCREATE until WM_NCDESTROY clears the pointer. Outside that span it would
// dereference null, so a message that can come earlier has to test the pointer first.
ResultsState& ResultsStateOf(HWND results) {
  return *reinterpret_cast<ResultsState*>(GetWindowLongPtrW(results, GWLP_USERDATA));
}

// MulDiv rounds to the nearest pixel: at 144 DPI a margin of 8 becomes 12, and at 120 DPI a row of
// 24 becomes 30.
int ScaledPixels(const ResultsState& state, int pixels) {
  return MulDiv(pixels, int(state.Dpi), USER_DEFAULT_SCREEN_DPI);
}

static HWND Child(HWND results, int id) { return GetDlgItem(results, id); }

// The control starts hidden and without size: ShowTab makes it visible and PlacePages gives it its
// place. For a child window the menu argument of CreateWindowExW carries the control's id.
HWND MakePageControl(HWND results, ResultsState& state, ResultsTab tab, const wchar_t* kind,
                     const std::string& text, DWORD style, DWORD extended, int id) {
  const HWND control = CreateWindowExW(
      extended, kind, WideFromUtf8(text).c_str(), WS_CHILD | style, 0, 0, 0, 0, results,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(results, GWLP_HINSTANCE)), nullptr);
  // Being in this list is what ties the control to its tab; ShowTab would not touch a control left
  // out of it.
  state.Pages[static_cast<std::size_t>(tab)].push_back(control);
  return control;
}

// The order of creation is the order in which Tab walks the controls, so the parts are made as
// they are read, with the text last.
static void CreateFilePage(HWND results, ResultsState& state, const FilePage& page) {
  MakePageControl(results, state, page.Tab, L"STATIC", page.Caption, SS_LEFT | SS_NOPREFIX, 0,
                  page.Base + FileCaptionPart);
  MakePageControl(results, state, page.Tab, L"EDIT", "", ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP,
                  0, page.Base + FilePathPart);
  // The button starts disabled, and ShowFilePage enables it once there is a file to save.
  if (page.Saves) {
    MakePageControl(results, state, page.Tab, L"BUTTON", "Сохранить в файл",
                    BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 0, page.Base + FileSavePart);
    MakePageControl(results, state, page.Tab, L"STATIC", "", SS_LEFT | SS_NOPREFIX, 0,
                    page.Base + FileStatusPart);
  }
  if (page.Chooses) CreateCombinationChoices(results, state);
  const HWND text = MakePageControl(results, state, page.Tab, L"EDIT", "",
                                    ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
                                        WS_HSCROLL | WS_VSCROLL | WS_TABSTOP,
                                    WS_EX_CLIENTEDGE, page.Base + FileTextPart);
  SendMessageW(text, EM_SETLIMITTEXT, 0, 0);  // no limit below the system's
}

// A fresh window DC holds the system font, so the controls' font is selected for measuring. The
// old font is put back before the DC is released, so that UiFont can be deleted later.
int TextWidth(HWND results, const ResultsState& state, std::string_view text) {
  const HDC dc = GetDC(results);
  const HGDIOBJ old = SelectObject(dc, state.UiFont);
  const std::wstring words = WideFromUtf8(text);
  SIZE extent{};
  GetTextExtentPoint32W(dc, words.c_str(), int(words.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(results, dc);
  return extent.cx;
}

static int LineHeight(HWND results, const ResultsState& state) {
  const HDC dc = GetDC(results);
  const HGDIOBJ old = SelectObject(dc, state.UiFont);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(results, dc);
  return metrics.tmHeight;
}

// Stacks the parts from the top of the area and gives the text what is left. At 96 DPI a row is 24
// and the gap 4, so the text starts 28 pixels down, or 56 with a save row, plus the choices where
// the page has them.
static void PlaceFilePage(HWND results, const ResultsState& state, const FilePage& page,
                          const RECT& area) {
  const int row = ScaledPixels(state, RowHeight), gap = ScaledPixels(state, Margin / 2);
  const HWND caption = Child(results, page.Base + FileCaptionPart);
  const SIZE extent{TextWidth(results, state, page.Caption), LineHeight(results, state)};
  const int width = area.right - area.left;
  int top = area.top;
  MoveWindow(caption, area.left, top + (row - extent.cy) / 2, extent.cx + gap, extent.cy, FALSE);
  // In a narrow window the width left after the caption could fall below zero; it is held at 0.
  MoveWindow(Child(results, page.Base + FilePathPart), area.left + extent.cx + 2 * gap,
             top + (row - extent.cy) / 2, std::max(0, width - int(extent.cx) - 2 * gap), extent.cy,
             FALSE);
  top += row + gap;
  if (page.Saves) {
    const int button = ScaledPixels(state, SaveWidth);
    MoveWindow(Child(results, page.Base + FileSavePart), area.left, top, button, row, FALSE);
    MoveWindow(Child(results, page.Base + FileStatusPart), area.left + button + 2 * gap,
               top + (row - extent.cy) / 2, std::max(0, width - button - 2 * gap), extent.cy,
               FALSE);
    top += row + gap;
  }
  // The result of PlaceCombinationChoices is taken as the height it used, so the text begins below
  // the choices.
  if (page.Chooses) top += PlaceCombinationChoices(results, state, area, top) + gap;
  MoveWindow(Child(results, page.Base + FileTextPart), area.left, top, width,
             std::max(0, int(area.bottom) - top), FALSE);
}

// The file's lines as an EDIT control shows them: CR LF between them.
static std::wstring EditText(const std::string& text) {
  std::wstring shown;
  for (wchar_t c : WideFromUtf8(text)) {
    // Turns "a\nb" into "a\r\nb". Lines are expected to end in LF alone, as a CR already in the
    // text is copied as it is.
    if (c == L'\n') shown += L'\r';
    shown += c;
  }
  return shown;
}

// Relies on the content's Files having an entry at page.Row. It changes texts but no positions, so
// it can run while the page is hidden.
static void ShowFilePage(HWND results, const ResultsState& state, const FilePage& page) {
  const FileContent& file = ContentOf(*state.Form).Files[page.Row];
  SetText(Child(results, page.Base + FilePathPart), Utf8FromPath(file.Path));
  SetWindowTextW(Child(results, page.Base + FileTextPart), EditText(file.Text).c_str());
  if (page.Saves) {
    EnableWindow(Child(results, page.Base + FileSavePart), TRUE);
    // A message about an earlier save would not speak of the text now shown.
    SetText(Child(results, page.Base + FileStatusPart), "");
  }
}

// Goes over the lists of the other tabs too, so the result does not depend on which tab was in
// view before.
static void ShowTab(const ResultsState& state, ResultsTab shown) {
  for (std::size_t tab = 0; tab < state.Pages.size(); ++tab)
    for (HWND control : state.Pages[tab])
      ShowWindow(control, tab == static_cast<std::size_t>(shown) ? SW_SHOW : SW_HIDE);
}

// A line above the tabs, its height for the window's width: its words wrapped, a little room
// around them; none while it is empty.
static int BannerHeight(const ResultsState& state, HWND banner, int width) {
  if (GetWindowTextLengthW(banner) == 0) return 0;
  const std::wstring text = WideFromUtf8(TextOf(banner));
  const int pad = ScaledPixels(state, WarningPad);
  // The width is kept at 1 or more, so that wrapping has a real width to work with.
  RECT box{0, 0, std::max(1, width - 2 * pad), 0};
  const HDC dc = GetDC(banner);
  const HGDIOBJ old = SelectObject(dc, state.UiFont);
  // DT_CALCRECT draws nothing and only sets the box's bottom to the wrapped height. Three lines of
  // 16 pixels give 48, and with a pad of 4 above and below the banner is 56 high.
  DrawTextW(dc, text.c_str(), int(text.size()), &box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(banner, dc);
  return box.bottom + 2 * pad;
}

// Works from the top down: banners, then the tabs over the remaining height, then the version
// line. At 96 DPI, in a client area 600 high without banners, the tabs run from 8 to 568 and the
// version line from 568 to 592.
static void PlacePages(HWND results, const ResultsState& state) {
  RECT client;
  GetClientRect(results, &client);
  const int margin = ScaledPixels(state, Margin);
  const int width = std::max(0, int(client.right) - 2 * margin);
  int top = margin;
  for (HWND banner : {state.OldResults, state.Notes, state.LinkWarning}) {
    const int height = BannerHeight(state, banner, width);
    MoveWindow(banner, margin, top, width, height, FALSE);
    // An empty banner has height 0 and adds no margin either, so it leaves no gap.
    if (height) top += height + margin;
  }
  const int version = ScaledPixels(state, RowHeight);
  // In a very low window the bottom stops at the tabs' top, so their height does not go negative.
  const int bottom = std::max(top, int(client.bottom) - margin - version);
  MoveWindow(state.Tabs, margin, top, width, bottom - top, FALSE);
  MoveWindow(state.VersionLine, margin, bottom, width, version, FALSE);
  RECT area;
  // The tabs' rectangle comes in screen coordinates and is mapped to the window's own, since the
  // pages are children of the window and not of the tab control.
  GetWindowRect(state.Tabs, &area);
  MapWindowPoints(HWND_DESKTOP, results, reinterpret_cast<POINT*>(&area), 2);
  // With FALSE the macro turns the control's whole rectangle into the area inside its tabs and
  // border.
  TabCtrl_AdjustRect(state.Tabs, FALSE, &area);
  InflateRect(&area, -margin / 2, -margin / 2);
  // Hidden pages are placed too, which is why a change of tab needs no new layout.
  for (const FilePage& page : FilePages) PlaceFilePage(results, state, page, area);
  PlaceDiagramsPage(results, state, area);
  // The children moved without painting: all of them are painted anew, or a maximized window
  // keeps pieces of its old picture.
  RedrawWindow(results, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Finds the text boxes of the file pages by id and gives them the fixed-pitch font; the other
// controls get the interface font. TRUE lets the enumeration go on.
static BOOL CALLBACK SetFontOf(HWND control, LPARAM state) {
  const auto& s = *reinterpret_cast<const ResultsState*>(state);
  const int id = GetDlgCtrlID(control);
  const bool fileText = std::any_of(FilePages.begin(), FilePages.end(), [id](const FilePage& page) {
    return id == page.Base + FileTextPart;
  });
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fileText ? s.TextFont : s.UiFont),
               FALSE);
  return TRUE;
}

// Fonts for the monitor's DPI. The files were laid out for Courier, which every Windows has
// as Courier New.
static void MakeFonts(HWND results, ResultsState& state, UINT dpi) {
  // On a change of DPI these are the fonts of the former scale, which the state owns.
  if (state.UiFont) DeleteObject(state.UiFont);
  if (state.TextFont) DeleteObject(state.TextFont);
  // ScaledPixels reads this value, so the fonts are made before the layout for a new DPI.
  state.Dpi = dpi;
  state.UiFont = MakeMessageFont(dpi);
  // Ten points in pixels: 13 at 96 DPI and 20 at 144. The negative sign asks for the height of the
  // characters without the internal leading.
  state.TextFont = CreateFontW(-MulDiv(10, int(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                               RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
  EnumChildWindows(results, SetFontOf, reinterpret_cast<LPARAM>(&state));
}

// The frame that shows ShownColumns x ShownLines of the report, for this DPI.
static SIZE PreferredFrame(HWND results, const ResultsState& state) {
  const HWND text = Child(results, ReportPageId + FileTextPart);
  const HDC dc = GetDC(text);
  const HGDIOBJ old = SelectObject(dc, state.TextFont);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SIZE digit{};
  // One digit is enough, because the font has a fixed pitch: at 8 pixels a digit, 102 columns take
  // 816.
  GetTextExtentPoint32W(dc, L"0", 1, &digit);
  SelectObject(dc, old);
  ReleaseDC(text, dc);
  const int bar = GetSystemMetricsForDpi(SM_CXVSCROLL, state.Dpi);
  const int margin = ScaledPixels(state, Margin);
  // The three margins match PlacePages: one on either side of the tabs, and half a margin on
  // either side inside them.
  const int chrome = 2 * GetSystemMetricsForDpi(SM_CXEDGE, state.Dpi) + bar + 3 * margin;
  RECT tabs{0, 0, 0, 0};
  // With TRUE the macro goes the other way, from inner area to whole control, so an empty
  // rectangle comes back as what the tabs and border add.
  TabCtrl_AdjustRect(state.Tabs, TRUE, &tabs);
  RECT outer{0, 0, digit.cx * ShownColumns + chrome + (tabs.right - tabs.left),
             (metrics.tmHeight + metrics.tmExternalLeading) * ShownLines + chrome +
                 ScaledPixels(state, 2 * RowHeight + Margin) + (tabs.bottom - tabs.top)};
  AdjustWindowRectExForDpi(&outer, ResultsStyle, FALSE, 0, state.Dpi);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

static ScreenRect FromRect(const RECT& r) {
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// A control of Form1 relative to the top-left corner of Form1's frame.
static ScreenRect InOwnersFrame(HWND control, const RECT& owner) {
  RECT place;
  GetWindowRect(control, &place);
  ScreenRect r = FromRect(place);
  r.Left -= owner.left;
  r.Top -= owner.top;
  return r;
}

// The frame around a page of `page` pixels, as PlacePages lays the window out.
static SIZE FrameForPage(const ResultsState& state, SIZE page) {
  const int margin = ScaledPixels(state, Margin);
  // The added margin is the two halves that PlacePages takes off inside the tabs.
  RECT tabs{0, 0, page.cx + margin, page.cy + margin};
  TabCtrl_AdjustRect(state.Tabs, TRUE, &tabs);
  RECT outer{0, 0, tabs.right - tabs.left + 2 * margin, tabs.bottom - tabs.top + 2 * margin};
  AdjustWindowRectExForDpi(&outer, ResultsStyle, FALSE, 0, state.Dpi);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// On Form1's monitor's work area, by the rule the Qt window follows: beside Form1, which moves
// toward the left edge to make the room, or over it clear of Label25, Command1 and the focused
// control, over as few of its number boxes as can be.
static void PlaceBesideOwner(HWND results, const ResultsState& state) {
  RECT owner;
  GetWindowRect(state.Owner, &owner);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromWindow(state.Owner, MONITOR_DEFAULTTONEAREST), &info);
  const SIZE preferred = PreferredFrame(results, state);
  ResultsRoom room;
  room.Screen = FromRect(info.rcWork);
  room.Form1 = FromRect(owner);
  // Form1's number boxes have the ids 3 to 17; an id without a control is skipped.
  for (int box = 3; box <= 17; ++box)
    if (const HWND control = GetDlgItem(state.Owner, box))
      room.NumberBoxes.push_back(InOwnersFrame(control, owner));
  for (int kept : {Label25Id, Command1Id})
    if (const HWND control = GetDlgItem(state.Owner, kept))
      room.Uncovered.push_back(InOwnersFrame(control, owner));
  // The focus counts only when it lies inside Form1, since its place is given relative to Form1's
  // frame.
  if (const HWND focus = GetFocus(); focus && IsChild(state.Owner, focus))
    room.Uncovered.push_back(InOwnersFrame(focus, owner));
  room.Preferred = {preferred.cx, preferred.cy};
  // A whole report line is the preferred width; a whole frame needs the diagrams' own size.
  const SIZE frame = FrameForPage(state, DiagramsWholeSize(results, state));
  room.Minimum = {std::max(preferred.cx, frame.cx), frame.cy};
  const ResultsPlace place = PlaceResults(room);
  if (!(place.Form1 == room.Form1))
    SetWindowPos(state.Owner, nullptr, place.Form1.Left, place.Form1.Top, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  // SWP_NOACTIVATE leaves the keyboard where it is. A change of size brings WM_SIZE, which lays
  // the pages out again.
  SetWindowPos(results, nullptr, place.Results.Left, place.Results.Top, place.Results.Width,
               place.Results.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Runs inside WM_CREATE, before the fonts exist, so it creates controls but measures nothing.
static void CreatePages(HWND results, ResultsState& state) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(results, GWLP_HINSTANCE));
  state.Tabs = CreateWindowExW(
      0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, 0, 0, 0, 0,
      results, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ResultsTabsId)), instance, nullptr);
  for (int i = 0; i < int(OutputFiles.size()); ++i) {
    std::wstring title = WideFromUtf8(OutputFiles[std::size_t(i)].Page);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    // The structure wants a writable pointer, hence the local string; the tab control keeps its
    // own copy of the text.
    item.pszText = title.data();
    TabCtrl_InsertItem(state.Tabs, i, &item);
  }
  for (auto [banner, id] :
       {std::pair{&state.OldResults, OldResultsId}, std::pair{&state.Notes, NotesId},
        std::pair{&state.LinkWarning, LinkWarningId}})
    *banner = CreateWindowExW(WS_EX_STATICEDGE, L"STATIC", L"", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0,
                              0, 0, 0, results, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              instance, nullptr);
  // The state owns both paper brushes, and they are deleted in WM_NCDESTROY. WM_CTLCOLORSTATIC
  // hands them out again and again, so they must live as long as the window.
  state.WarningPaper = CreateSolidBrush(WarningPaper);
  // Which program made these numbers, for a student asked by the teacher.
  state.VersionLine = CreateWindowExW(
      0, L"STATIC", WideFromUtf8("karkas " + VersionText()).c_str(),
      WS_CHILD | WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, 0, 0, 0, 0, results,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(VersionLineId)), instance, nullptr);
  state.NotesPaper = CreateSolidBrush(NotesPaper);
  // The controls in the order of the tabs, which is the order of the dialog keys.
  for (std::size_t row = 0; row < OutputFiles.size(); ++row) {
    // The case sheets have no entry in FilePages, so for their row this call makes the page and
    // the loop below finds nothing.
    if (OutputFiles[row].Shows == OutputPage::CaseSheets) CreateDiagramsPage(results, state);
    for (const FilePage& page : FilePages)
      if (page.Row == row) CreateFilePage(results, state, page);
  }
  // The pages lie over the tab control, which is drawn under them.
  SetWindowPos(state.Tabs, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ShowTab(state, ResultsTab::Report);
}

static LRESULT CALLBACK ResultsProcedure(HWND results, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // The first point where creation data is at hand, so the state is attached here for the
    // messages that follow. It goes on to DefWindowProcW, whose result lets the creation continue
    // and which sets the title.
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      auto* state = new ResultsState;
      state->Owner = create->hwndParent;
      state->Form = static_cast<Form1State*>(create->lpCreateParams);
      SetWindowLongPtrW(results, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
      break;
    }
    case WM_CREATE: {
      ResultsState& state = ResultsStateOf(results);
      CreatePages(results, state);
      // Must follow CreatePages: the fonts are handed to the children that exist at this moment.
      MakeFonts(results, state, GetDpiForWindow(results));
      return 0;
    }
    case WM_SIZE:
      PlacePages(results, ResultsStateOf(results));
      return 0;
    case WM_GETMINMAXINFO:
      // Windows sends this message before WM_NCCREATE as well, when there is no state yet; the
      // default limits serve then.
      if (GetWindowLongPtrW(results, GWLP_USERDATA)) {
        const ResultsState& state = ResultsStateOf(results);
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {ScaledPixels(state, MinimumSize.cx),
                                  ScaledPixels(state, MinimumSize.cy)};
        return 0;
      }
      break;
    case WM_DPICHANGED: {
      ResultsState& state = ResultsStateOf(results);
      // The new fonts and Dpi come first, so that the layout caused by the resize already measures
      // with them.
      MakeFonts(results, state, LOWORD(wParam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(results, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      // If the suggested size equals the present one, no WM_SIZE comes, yet margins and rows still
      // have to change.
      PlacePages(results, state);
      return 0;
    }
    case WM_NOTIFY: {
      const auto* note = reinterpret_cast<const NMHDR*>(lParam);
      if (note->idFrom == ResultsTabsId && note->code == TCN_SELCHANGE) {
        // The selected index can be cast directly, as the tabs were inserted in the order of
        // ResultsTab.
        ShowTab(ResultsStateOf(results),
                static_cast<ResultsTab>(TabCtrl_GetCurSel(note->hwndFrom)));
        return 0;
      }
      break;
    }
    case WM_COMMAND: {
      ResultsState& state = ResultsStateOf(results);
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      for (const FilePage& page : FilePages)
        if (page.Saves && id == page.Base + FileSavePart && code == BN_CLICKED) {
          // Without a press there is nothing to save; the click still counts as handled.
          if (HasPress(state))
            SetText(Child(results, page.Base + FileStatusPart),
                    SaveOutputOf(*state.Form, page.Row).Message);
          return 0;
        }
      // The combination choices are asked only when the diagrams page did not take the command.
      if (DiagramsCommand(results, state, id, code) ||
          CombinationChoiceCommand(results, state, id, code))
        return 0;
      break;
    }
    // Read-only edit boxes send this message as well as labels. The background colour fills behind
    // the letters and the returned brush fills the rest, so the two must match.
    case WM_CTLCOLORSTATIC: {
      const HDC dc = reinterpret_cast<HDC>(wParam);
      const ResultsState& state = ResultsStateOf(results);
      if (reinterpret_cast<HWND>(lParam) == state.LinkWarning ||
          reinterpret_cast<HWND>(lParam) == state.OldResults) {
        SetTextColor(dc, WarningInk);
        SetBkColor(dc, WarningPaper);
        return reinterpret_cast<LRESULT>(state.WarningPaper);
      }
      if (reinterpret_cast<HWND>(lParam) == state.Notes) {
        SetTextColor(dc, NotesInk);
        SetBkColor(dc, NotesPaper);
        return reinterpret_cast<LRESULT>(state.NotesPaper);
      }
      // Every page's captions, switches and read-only texts on the tabs' paper.
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_CLOSE:
      // Closed, it keeps its place and its pages for the next press that opens it.
      ShowWindow(results, SW_HIDE);
      // Returning here keeps the message from DefWindowProcW, which would destroy the window.
      return 0;
    case WM_NCDESTROY: {
      // Takes the state back from the handle and frees it on leaving this case. The children are
      // gone by now, so no control still uses the fonts deleted here.
      std::unique_ptr<ResultsState> state(&ResultsStateOf(results));
      if (state->UiFont) DeleteObject(state->UiFont);
      if (state->TextFont) DeleteObject(state->TextFont);
      if (state->WarningPaper) DeleteObject(state->WarningPaper);
      if (state->NotesPaper) DeleteObject(state->NotesPaper);
      SetWindowLongPtrW(results, GWLP_USERDATA, 0);
      break;
    }
  }
  return DefWindowProcW(results, message, wParam, lParam);
}

// Returns null when the class cannot be registered or the window cannot be made. The address of
// the form travels as the creation parameter to WM_NCCREATE, where the state picks it up.
HWND CreateResultsWindow(HWND owner, Form1State& form) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
  if (!RegisterWindowClass(instance, ResultsClass, ResultsProcedure,
                           GetSysColorBrush(COLOR_BTNFACE)))
    return nullptr;
  return CreateWindowExW(0, ResultsClass, L"Результаты расчета", ResultsStyle, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance,
                         &form);
}

// Changes the text and visibility but not the place, so callers run PlacePages afterwards.
static void ShowBanner(HWND banner, const std::string& text) {
  SetText(banner, text);
  ShowWindow(banner, text.empty() ? SW_HIDE : SW_SHOW);
}

// Refreshes just this banner; the pages keep the earlier press's content, and a closed window
// stays closed.
void ShowOldResults(HWND results) {
  ResultsState& state = ResultsStateOf(results);
  ShowBanner(state.OldResults, OldResultsLine(*state.Form));
  PlacePages(results, state);
}

void ShowResults(HWND results) {
  ResultsState& state = ResultsStateOf(results);
  // Described by the rules chosen: a choice made on an earlier press holds for this one.
  const ResultsContent& content = ContentOf(*state.Form);
  for (const FilePage& page : FilePages) ShowFilePage(results, state, page);
  ShowDiagramsPress(results);
  ShowBanner(state.OldResults, OldResultsLine(*state.Form));
  ShowBanner(state.Notes, content.Notes);
  ShowBanner(state.LinkWarning, content.LinkWarning);
  // Laid out after the banners have their new words and before the window can appear.
  PlacePages(results, state);
  // Minimized, it comes back without taking the keyboard from Form1 (which Wine activates
  // the window it restores all the same: Form1 is made active again, its box keeps the focus).
  if (IsIconic(results)) {
    ShowWindow(results, SW_SHOWNOACTIVATE);
    if (GetActiveWindow() == results) SetActiveWindow(state.Owner);
  }
  // A window already open, or just restored, stays where the user has it.
  if (IsWindowVisible(results)) return;
  // Closing only hides the window, so a later opening finds Placed set and uses the old place
  // again.
  if (!state.Placed) {
    PlaceBesideOwner(results, state);
    state.Placed = true;
  }
  ShowWindow(results, SW_SHOWNOACTIVATE);
}

// Points into the form's own content and not to a copy, so it is good only while that content is
// kept.
const ResultsContent* ShownResults(HWND results) {
  const ResultsState& state = ResultsStateOf(results);
  return HasPress(state) ? &*state.Form->Shown->Content : nullptr;
}

// For a change of the rules: rewrites the pages whose files take them, and leaves the others as
// they are.
void ShowChosenPages(HWND results, const ResultsState& state) {
  for (const FilePage& page : FilePages)
    if (page.Chooses) ShowFilePage(results, state, page);
}

void ChooseResultsTab(HWND results, ResultsTab tab) {
  const ResultsState& state = ResultsStateOf(results);
  // Selecting a tab from code sends no TCN_SELCHANGE, so the page has to be switched by the call
  // that follows.
  TabCtrl_SetCurSel(state.Tabs, static_cast<int>(tab));
  ShowTab(state, tab);
}
