// The page «Эпюры» of the Win32 results window: the five load cases in a list, the M, N or Q
// diagram of the chosen one painted with GDI, «Сохранить…» (SVG or PNG) and «Печать…» for the
// chosen case's sheet of all three.

#include "ui/win32/results_win32.h"

#include <commdlg.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "diagrams/sheet_style.h"
#include "diagrams/sheet_svg.h"
#include "files/utf8_path.h"
#include "files/wide_text.h"
#include "ui/results/diagram_view.h"
#include "ui/win32/diagram_gdi.h"
#include "ui/win32/results_win32_state.h"
#include "ui/win32/win32_common.h"

static constexpr wchar_t ViewClass[] = L"KarkasDiagramView";
// The side column's widths at 96 DPI: the list holds the cases' titles; a narrow window gives
// the drawing most of the page.
static constexpr int SideWidth = 230;
static constexpr int SideNarrowest = 120;
static constexpr int ButtonHeight = 24;

static HWND Child(HWND results, int id) { return GetDlgItem(results, id); }

// Gives LB_ERR, which is -1, when no item is selected; ChosenContent turns that into null.
static int ChosenCase(HWND results) {
  return static_cast<int>(SendMessageW(Child(results, CaseListId), LB_GETCURSEL, 0, 0));
}

// The radio buttons have consecutive ids from DiagramKindId in the order of DiagramKinds, so a
// button's offset is its kind's index. M is the answer when none is checked.
static DiagramKind ChosenKind(HWND results) {
  for (std::size_t i = 0; i < DiagramKinds.size(); ++i)
    if (SendMessageW(Child(results, DiagramKindId + int(i)), BM_GETCHECK, 0, 0) == BST_CHECKED)
      return DiagramKinds[i];
  return DiagramKind::M;
}

// Painting, measuring, saving and printing all take their case from here, so they agree on what is
// chosen. Null means no results yet, no selection, or an index past the cases; callers must test
// for it. The list's order has to match that of Cases, since the index is used for both.
static const CaseContent* ChosenContent(HWND results) {
  const ResultsContent* content = ShownResults(results);
  const int index = ChosenCase(results);
  if (!content || index < 0 || std::size_t(index) >= content->Cases.size()) return nullptr;
  return &content->Cases[std::size_t(index)];
}

void PaintDiagramView(HDC dc, const CaseSource& source, DiagramKind kind, SIZE size, UINT dpi) {
  // Layout units are pixels at 96 DPI, so at 144 DPI this factor is 1.5.
  const double pixels = double(dpi) / USER_DEFAULT_SCREEN_DPI;
  const DiagramViewLayout view = LayOutDiagramView(source, kind, size.cx, size.cy, pixels);
  // The text is placed by its vertical middle, hence the caption's top plus half its height.
  PaintTextGdi(dc, view.Caption.X, view.Caption.Y + view.Caption.Height / 2, view.CaptionSize,
               TitleFace, PanelCaption(kind), false);
  PaintPanelGdi(dc, view.Drawing.Panel, view.Drawing.Mapping);
}

static double PixelsPerUnit(HWND window) {
  return double(GetDpiForWindow(window)) / USER_DEFAULT_SCREEN_DPI;
}

// The size the drawing is made at: the room the view has, or more where its labels would
// fall below their floor there; the view then scrolls over the rest, each scroll bar taking
// its thickness from the room across it.
struct ViewDrawing {
  SIZE Drawing;
  SIZE Shown;  // the part of it in view
  bool Across = false, Down = false;
};

// Settles the drawing's size and the scroll bars together, from the window's size, the chosen case
// and kind. UpdateViewScrolling sets the bars by the result and PaintView draws at the same size,
// so the two cannot disagree.
static ViewDrawing MeasureView(HWND view) {
  RECT outer;
  // The outer rectangle is used because the client area shrinks when a bar appears: measured from
  // that, the answer would depend on the bars already shown. The border is taken off by hand
  // instead, one line on each side.
  GetWindowRect(view, &outer);
  const UINT dpi = GetDpiForWindow(view);
  const int edge = 2 * GetSystemMetricsForDpi(SM_CXBORDER, dpi);
  ViewDrawing v;
  v.Shown = {std::max(1, int(outer.right - outer.left) - edge),
             std::max(1, int(outer.bottom - outer.top) - edge)};
  v.Drawing = v.Shown;
  const HWND results = GetParent(view);
  const CaseContent* shown = ChosenContent(results);
  if (!shown) return v;
  const ViewSize needed = ReadableViewSize(shown->Source, ChosenKind(results), v.Shown.cx,
                                           v.Shown.cy, PixelsPerUnit(view));
  // Rounded up, as a size cut to whole pixels could put the labels just under their floor.
  const SIZE least{LONG(std::ceil(needed.Width)), LONG(std::ceil(needed.Height))};
  // Each bar takes room from the other direction, so a second pass is needed. Take a view of 400
  // by 300, bars 17 thick and a least drawing of 410 by 290. The first pass adds only the
  // horizontal bar, leaving 283 of height; the second finds 290 > 283 and adds the vertical one,
  // leaving 383 of width. The drawing is then 410 by 290. Each flag is set once, so no bar's
  // thickness is taken off twice.
  for (int pass = 0; pass < 2; ++pass) {
    if (!v.Down && least.cy > v.Shown.cy) {
      v.Down = true;
      v.Shown.cx = std::max(1, int(v.Shown.cx) - GetSystemMetricsForDpi(SM_CXVSCROLL, dpi));
    }
    if (!v.Across && least.cx > v.Shown.cx) {
      v.Across = true;
      v.Shown.cy = std::max(1, int(v.Shown.cy) - GetSystemMetricsForDpi(SM_CYHSCROLL, dpi));
    }
  }
  v.Drawing = {std::max(v.Shown.cx, least.cx), std::max(v.Shown.cy, least.cy)};
  return v;
}

// Scroll bars over the drawing where it is larger than the view, none where it fits.
static void UpdateViewScrolling(HWND view) {
  const ViewDrawing v = MeasureView(view);
  for (const auto& [bar, needed, whole, page] :
       {std::tuple{SB_HORZ, v.Across, v.Drawing.cx, v.Shown.cx},
        std::tuple{SB_VERT, v.Down, v.Drawing.cy, v.Shown.cy}}) {
    // The range ends at the last pixel, whole - 1, so with the page set the furthest position is
    // whole - page: a drawing 410 wide in a view of 383 scrolls from 0 to 27. SIF_POS is left out,
    // so the user's position stays, and the system pulls it back if the new range is shorter. An
    // unneeded bar gets an empty range, which returns its position to 0 for PaintView.
    SCROLLINFO info{sizeof info,
                    SIF_RANGE | SIF_PAGE,
                    0,
                    needed ? int(whole) - 1 : 0,
                    needed ? UINT(page) : 0u,
                    0,
                    0};
    SetScrollInfo(view, bar, &info, TRUE);
    // Showing or hiding a bar changes the client area and so can send WM_SIZE, which calls this
    // function again. That ends by itself: MeasureView goes by the outer rectangle, finds the same
    // answer, and the bar is already as asked.
    ShowScrollBar(view, bar, needed);
  }
  InvalidateRect(view, nullptr, FALSE);
}

static void ScrollView(HWND view, int bar, WORD request) {
  // SIF_ALL also fetches nTrackPos, the full 32-bit position of a dragged thumb; the message
  // itself carries only 16 bits of it.
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(view, bar, &info);
  // A line is a tenth of the visible part, 28 pixels for a page of 283, and at least 1 so that an
  // arrow still moves a tiny view.
  info.nPos = ScrolledPosition(info, request, std::max(1, int(info.nPage) / 10));
  // Only the position is written back. It may lie outside the range here, as SetScrollInfo limits
  // it, and PaintView later reads the limited value.
  info.fMask = SIF_POS;
  SetScrollInfo(view, bar, &info, TRUE);
  InvalidateRect(view, nullptr, FALSE);
}

// Drawn into a bitmap first, so that a redraw does not flicker.
static void PaintView(HWND view) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(view, &paint);
  RECT client;
  GetClientRect(view, &client);
  const HDC memory = CreateCompatibleDC(dc);
  // Made compatible with the window's context, not the memory one: a new memory context holds a
  // monochrome bitmap, and a bitmap matching it would lose the colours.
  const HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  FillRect(memory, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const HWND results = GetParent(view);
  if (const CaseContent* shown = ChosenContent(results)) {
    // Moves the drawing against the scroll positions: at a horizontal position of 27 the drawing's
    // column 27 falls on the bitmap's column 0. The drawing is made at its whole size and the
    // bitmap cuts off the rest.
    SetViewportOrgEx(memory, -GetScrollPos(view, SB_HORZ), -GetScrollPos(view, SB_VERT), nullptr);
    PaintDiagramView(memory, shown->Source, ChosenKind(results), MeasureView(view).Drawing,
                     GetDpiForWindow(view));
    // BitBlt reads its source in logical coordinates, so the origin must be back at 0 or the copy
    // would be shifted by the scroll position.
    SetViewportOrgEx(memory, 0, 0, nullptr);
  }
  BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  // The bitmap has to leave the context before it is deleted; GDI does not delete one that is
  // still selected.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EndPaint(view, &paint);
}

static LRESULT CALLBACK ViewProcedure(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // Reports the background as erased. PaintView fills the whole client area itself, and a
      // separate erase would bring the flicker back.
      return 1;
    case WM_PAINT:
      PaintView(view);
      return 0;
    case WM_SIZE:
      UpdateViewScrolling(view);
      return 0;
    case WM_HSCROLL:
      ScrollView(view, SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      ScrollView(view, SB_VERT, LOWORD(wParam));
      return 0;
  }
  return DefWindowProcW(view, message, wParam, lParam);
}

void CreateDiagramsPage(HWND results, ResultsState& state) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(results, GWLP_HINSTANCE));
  // Must come before the view is made at the end of this function. No background brush is given,
  // as the view paints all of its area.
  RegisterWindowClass(instance, ViewClass, ViewProcedure, nullptr);

  const auto make = [&](const wchar_t* kind, const std::string& text, DWORD style, int id) {
    return MakePageControl(results, state, ResultsTab::Diagrams, kind, text, style, 0, id);
  };
  const HWND list =
      make(L"LISTBOX", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_TABSTOP, CaseListId);
  // The items' order fixes the index that ChosenCase returns.
  for (LoadCase c : LoadCasesInRunOrder)
    SendMessageW(list, LB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(WideFromUtf8(NamesOf(c).Title).c_str()));
  SendMessageW(list, LB_SETCURSEL, 0, 0);
  // WS_GROUP on the first radio button opens their group and WS_GROUP on the save button closes
  // it, so checking one clears only the others of this row.
  for (std::size_t i = 0; i < DiagramKinds.size(); ++i)
    make(L"BUTTON", PanelCaption(DiagramKinds[i]),
         BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0), DiagramKindId + int(i));
  SendMessageW(Child(results, DiagramKindId), BM_SETCHECK, BST_CHECKED, 0);
  // Both buttons start disabled, having nothing to save or print; ShowDiagramsPress enables them.
  make(L"BUTTON", "Сохранить…", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_DISABLED, SaveSheetId);
  make(L"BUTTON", "Печать…", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, PrintSheetId);
  make(L"STATIC", "", SS_LEFT | SS_NOPREFIX, SaveStatusId);  // where the last save went
  make(ViewClass, "", WS_BORDER | WS_HSCROLL | WS_VSCROLL, DiagramViewId);
}

void PlaceDiagramsPage(HWND results, const ResultsState& state, const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  const int gap = ScaledPixels(state, 4), row = ScaledPixels(state, ButtonHeight);
  // The column is a third of the page, kept between 120 and 230 at 96 DPI: a page 900 wide gives
  // 230, one of 450 gives 150, one of 300 gives 120.
  const int side = std::min(ScaledPixels(state, SideWidth),
                            std::max(ScaledPixels(state, SideNarrowest), width / 3));
  const HWND list = Child(results, CaseListId);
  const int item = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  // Tall enough for every case without scrolling: the items, the two border lines and 2 spare
  // pixels.
  const int listHeight = item * int(LoadCasesInRunOrder.size()) +
                         2 * GetSystemMetricsForDpi(SM_CYBORDER, state.Dpi) + 2;
  int top = area.top;
  MoveWindow(list, area.left, top, side, listHeight, FALSE);
  top += listHeight + gap;
  for (std::size_t i = 0; i < DiagramKinds.size(); ++i, top += row)
    MoveWindow(Child(results, DiagramKindId + int(i)), area.left, top, side, row, FALSE);
  top += 2 * gap;
  MoveWindow(Child(results, SaveSheetId), area.left, top, side, row, FALSE);
  MoveWindow(Child(results, PrintSheetId), area.left, top + row + gap, side, row, FALSE);
  // The status text takes what is left under the buttons, and no height at all, not a negative
  // one, when the page is too short.
  MoveWindow(Child(results, SaveStatusId), area.left, top + 2 * (row + gap), side,
             std::max(0, int(area.bottom) - top - 2 * (row + gap)), FALSE);
  MoveWindow(Child(results, DiagramViewId), area.left + side + 2 * gap, area.top,
             std::max(0, width - side - 2 * gap), height, FALSE);
}

// The new results must be in place before this call, since the view is measured from them through
// ChosenContent. The old save message is cleared because it spoke of an earlier sheet.
void ShowDiagramsPress(HWND results) {
  EnableWindow(Child(results, SaveSheetId), TRUE);
  EnableWindow(Child(results, PrintSheetId), TRUE);
  SetText(Child(results, SaveStatusId), "");
  UpdateViewScrolling(Child(results, DiagramViewId));
}

SIZE DiagramsWholeSize(HWND results, const ResultsState& state) {
  const int gap = ScaledPixels(state, 4), row = ScaledPixels(state, ButtonHeight);
  const HWND list = Child(results, CaseListId);
  const int item = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  // Repeats the column's steps in PlaceDiagramsPage, list, radio buttons and two buttons with
  // their gaps; a change to that layout has to be made here too.
  const int side = item * int(LoadCasesInRunOrder.size()) + gap + row * int(DiagramKinds.size()) +
                   2 * gap + 2 * row + gap;
  // The least room for the drawing, used alone while there are no results and as a lower limit
  // otherwise.
  SIZE view{ScaledPixels(state, 160), ScaledPixels(state, 160)};
  if (const CaseContent* shown = ChosenContent(results)) {
    const ViewSize needed =
        ReadableViewSize(shown->Source, ChosenKind(results), 1, 1, PixelsPerUnit(results));
    view = {std::max(view.cx, LONG(std::ceil(needed.Width))),
            std::max(view.cy, LONG(std::ceil(needed.Height)))};
  }
  const int edge = 2 * GetSystemMetricsForDpi(SM_CXBORDER, state.Dpi);
  return {ScaledPixels(state, SideWidth) + 2 * gap + view.cx + edge,
          std::max(LONG(side), view.cy + edge)};
}

// Returns the failure's message, or an empty string both on success and when no case is chosen. A
// success is told in the page's status text; on failure that text is emptied and the caller shows
// the message.
std::string SaveChosenSheet(HWND results, const SheetFile& file) {
  const CaseContent* shown = ChosenContent(results);
  if (!shown) return {};
  const std::string failure =
      SaveSheetBytes(file.File, file.Format == SheetFormat::Png ? SheetPngBytes(shown->Sheet)
                                                                : RenderSheetSvg(shown->Sheet));
  SetText(Child(results, SaveStatusId), failure.empty() ? SheetSavedMessage(file.File) : "");
  return failure;
}

// The system's own dialog, in the system's language; it offers the sheet's name beside the
// report.
static void SaveSheetWithDialog(HWND results, const ResultsState& state) {
  const CaseContent* shown = ChosenContent(results);
  if (!shown) return;
  std::wstring name = WideFromUtf8(shown->SheetFileName);
  // The same buffer offers the name and receives the chosen path, so it is widened to 32768
  // characters, well past MAX_PATH. The added zeros also end the offered name.
  name.resize(std::max<std::size_t>(name.size() + 1, 32768), L'\0');
  // Kept in a variable because the dialog structure holds only a pointer to its characters.
  const std::wstring folder = state.Form->Shown->Input.Directory.wstring();
  // Pairs of label and pattern, each ended by a zero; the literal's own final zero supplies the
  // second one that ends the list.
  static constexpr wchar_t Filters[] =
      L"Рисунок SVG (*.svg)\0*.svg\0Изображение PNG (*.png)\0*.png\0";
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = results;
  dialog.lpstrFilter = Filters;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = DWORD(name.size());
  dialog.lpstrInitialDir = folder.c_str();
  dialog.lpstrTitle = L"Сохранить эпюры";
  // OFN_NOCHANGEDIR keeps the process's current directory, which browsing in the dialog could
  // otherwise change.
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  if (!GetSaveFileNameW(&dialog)) return;
  // c_str() makes the conversion stop at the path's end and not run through the whole buffer. The
  // dialog leaves the chosen filter's number, counted from 1, in nFilterIndex, so 2 is PNG. The
  // formats passed are the two that SaveChosenSheet can write.
  const SheetFile file = ChooseSheetFile(
      Utf8FromWide(name.c_str()), dialog.nFilterIndex == 2 ? SheetFormat::Png : SheetFormat::Svg,
      {SheetFormat::Svg, SheetFormat::Png});
  const std::string failure = SaveChosenSheet(results, file);
  if (!failure.empty())
    MessageBoxW(results, WideFromUtf8(failure).c_str(), L"Эпюры не сохранены",
                MB_OK | MB_ICONWARNING);
}

// The sheet of all three diagrams on one page, within what the printer can print.
static void PrintSheetWithDialog(HWND results) {
  const CaseContent* shown = ChosenContent(results);
  if (!shown) return;
  PRINTDLGW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = results;
  // PD_RETURNDC asks for a ready printer context, which this function must delete. The copies flag
  // leaves copies and collating to the driver, as the page is sent once.
  dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
  if (!PrintDlgW(&dialog)) return;
  const std::wstring title = WideFromUtf8(shown->Sheet.Title);
  DOCINFOW document{};
  document.cbSize = sizeof document;
  document.lpszDocName = title.c_str();
  // StartDocW returns a positive job number, or zero or less on failure; then nothing is drawn,
  // but the clean-up below still runs.
  if (StartDocW(dialog.hDC, &document) > 0) {
    StartPage(dialog.hDC);
    // HORZRES and VERTRES measure the printable area in device pixels, and the context's origin is
    // that area's corner, so the rectangle starts at 0, 0.
    const RECT page{0, 0, GetDeviceCaps(dialog.hDC, HORZRES), GetDeviceCaps(dialog.hDC, VERTRES)};
    PaintSheetGdi(dialog.hDC, shown->Sheet, page);
    EndPage(dialog.hDC);
    EndDoc(dialog.hDC);
  }
  DeleteDC(dialog.hDC);
  // The dialog allocates these two blocks and leaves them to the caller to free.
  if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
  if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
}

bool DiagramsCommand(HWND results, ResultsState& state, int id, int code) {
  if (id == CaseListId && code == LBN_SELCHANGE) {
    // Another case or kind can need a different least size, so the bars are set anew; the call
    // also has the view repainted.
    UpdateViewScrolling(Child(results, DiagramViewId));
    return true;
  }
  if (id >= DiagramKindId && id < DiagramKindId + int(DiagramKinds.size()) && code == BN_CLICKED) {
    UpdateViewScrolling(Child(results, DiagramViewId));
    return true;
  }
  if (id == SaveSheetId && code == BN_CLICKED) {
    // SaveSheetWithDialog reads the press's directory through Form->Shown, so it may run only when
    // there is a press.
    if (HasPress(state)) SaveSheetWithDialog(results, state);
    return true;
  }
  if (id == PrintSheetId && code == BN_CLICKED) {
    if (HasPress(state)) PrintSheetWithDialog(results);
    return true;
  }
  return false;
}
