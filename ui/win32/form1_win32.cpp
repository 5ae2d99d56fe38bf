#include "ui/win32/form1_win32.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <commctrl.h>
#include <shellapi.h>

#include "files/utf8_path.h"
#include "files/wide_text.h"
#include "ui/report_check/report_drop.h"
#include "ui/form1/form1_fit.h"
#include "ui/form1_state/form1_state.h"
#include "ui/win32/form1_win32_scrolling.h"
#include "ui/win32/guide_win32.h"
#include "ui/win32/results_win32.h"
#include "ui/win32/win32_common.h"

static constexpr wchar_t Form1Class[] = L"KarkasForm1";

static Form1Window& StateOf(HWND form) {
  return *reinterpret_cast<Form1Window*>(GetWindowLongPtrW(form, GWLP_USERDATA));
}

static const ControlSpec* SpecOf(int id) {
  for (const ControlSpec& entry : Form1Table)
    if (ControlId(entry) == id) return &entry;
  return nullptr;
}

// Points are 1/72 inch whatever the monitor.
static HFONT MakeFont(const FontStyle& style, UINT dpi) {
  const int height = -static_cast<int>(std::lround(style.Points * dpi / 72.0));
  return CreateFontW(height, 0, 0, 0, style.Bold ? FW_BOLD : FW_NORMAL, style.Italic, FALSE, FALSE,
                     RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, WideFromUtf8(style.Family).c_str());
}

static void DeleteFonts(Form1Window& state) {
  for (HFONT font : state.Fonts) DeleteObject(font);
  state.Fonts.clear();
  if (state.SurfaceFont) DeleteObject(state.SurfaceFont);
  state.SurfaceFont = nullptr;
}

static constexpr DWORD Form1Style =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// The fitting rule of every view of Form1, asked with this monitor's work area and DPI.
static Form1Fit FitOnMonitor(HMONITOR monitor, UINT dpi, RECT& work) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(monitor, &info);
  work = info.rcWork;
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectExForDpi(&frame, Form1Style, FALSE, 0, dpi);
  return FitForm1({{work.right - work.left, work.bottom - work.top},
                   {frame.right - frame.left, frame.bottom - frame.top},
                   GetSystemMetricsForDpi(SM_CXVSCROLL, dpi),
                   int(dpi)});
}

// Lays the window out for `dpi` on `monitor`: the table at the scale that fits, its fonts, scroll
// bars where even the smallest readable scale is too large, and the window's size. A fitted
// window is centred in the work area; one drawn at full size stays where the system put it
// unless `suggested` (from a change of monitor) says otherwise.
static void FitToMonitor(HWND form, Form1Window& state, HMONITOR monitor, UINT dpi,
                         const RECT* suggested) {
  RECT work;
  const Form1Fit fit = FitOnMonitor(monitor, dpi, work);
  DeleteFonts(state);
  state.Dpi = dpi;
  state.Table = ScaleForm1(fit.Scale);
  state.Content = {fit.Content.Width, fit.Content.Height};
  state.Scrolled = {0, 0};
  state.WheelRest[SB_HORZ] = state.WheelRest[SB_VERT] = 0;
  for (const ControlSpec& entry : state.Table.Controls) {
    state.Fonts.push_back(MakeFont(entry.Font, dpi));
    SendMessageW(GetDlgItem(form, ControlId(entry)), WM_SETFONT,
                 reinterpret_cast<WPARAM>(state.Fonts.back()), FALSE);
  }
  // Text drawn on the surface: the system's message font, at the window's scale.
  state.SurfaceFont = MakeMessageFont(dpi, fit.Scale);

  // Win32 scroll bars lie outside the client area, beside what the frame adds.
  const int bar = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);
  const SIZE shown{fit.Client.Width - (fit.ScrollsDown ? bar : 0),
                   fit.Client.Height - (fit.ScrollsAcross ? bar : 0)};
  ShowScrollBar(form, SB_HORZ, fit.ScrollsAcross);
  ShowScrollBar(form, SB_VERT, fit.ScrollsDown);
  const SCROLLINFO across{sizeof(SCROLLINFO), SIF_ALL, 0, int(state.Content.cx) - 1,
                          UINT(shown.cx),     0,       0};
  const SCROLLINFO down{sizeof(SCROLLINFO), SIF_ALL, 0, int(state.Content.cy) - 1,
                        UINT(shown.cy),     0,       0};
  if (fit.ScrollsAcross) SetScrollInfo(form, SB_HORZ, &across, FALSE);
  if (fit.ScrollsDown) SetScrollInfo(form, SB_VERT, &down, FALSE);

  RECT outer{0, 0, shown.cx, shown.cy};
  AdjustWindowRectExForDpi(&outer, Form1Style, FALSE, 0, dpi);
  const int width = outer.right - outer.left + (fit.ScrollsDown ? bar : 0);
  const int height = outer.bottom - outer.top + (fit.ScrollsAcross ? bar : 0);
  if (!KeepsDrawnSize(fit))
    SetWindowPos(form, nullptr, work.left + fit.FrameLeft, work.top + fit.FrameTop, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  else if (suggested)
    SetWindowPos(form, nullptr, suggested->left, suggested->top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  else
    SetWindowPos(form, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PlaceControls(form, state);
}

static DWORD StyleOf(const ControlSpec& entry) {
  const DWORD child = WS_CHILD | WS_VISIBLE;
  switch (entry.Kind) {
    case ControlKind::TextBox:
      return child | WS_TABSTOP | ES_AUTOHSCROLL |
             (entry.Align == TextAlign::Centre ? ES_CENTER : ES_LEFT);
    case ControlKind::Button:
      // The default button: Enter in any box presses it, as Enter and Space on it do.
      return child | WS_TABSTOP | BS_DEFPUSHBUTTON | BS_NOTIFY;
    case ControlKind::Label:
      break;
  }
  // No prefix: Label25 shows the student's own name, where "&" is a letter like any other.
  // SS_LEFT even for a one-line caption: SS_LEFTNOWORDWRAP leaves its background unerased under
  // Wine, and every one-line caption fits its label.
  return child | (entry.Align == TextAlign::Centre ? SS_CENTER : SS_LEFT) | SS_NOPREFIX;
}

static const wchar_t* ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
      return L"EDIT";
    case ControlKind::Button:
      return L"BUTTON";
    case ControlKind::Label:
      break;
  }
  return L"STATIC";
}

// Once the box has handled the click, a click that left nothing selected in a box that is
// there to be typed over selects its whole text.
static LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR) {
  if (message != WM_LBUTTONUP) return DefSubclassProc(box, message, wParam, lParam);
  const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
  DWORD start = 0, end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  if (start == end && SelectsWholeOnClick(TextOf(box))) SendMessageW(box, EM_SETSEL, 0, -1);
  return result;
}

// Created in the table's order, which is the focus order: the dialog keys follow the order of
// the children.
static void CreateControls(HWND form, const Form1Window& state) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(form, GWLP_HINSTANCE));
  const FormTexts& texts = state.Form.Texts;
  for (const ControlSpec& entry : Form1Table) {
    const std::wstring text =
        WideFromUtf8(entry.Kind == ControlKind::TextBox ? std::string_view(texts.Text[entry.Box])
                     : entry.Name == "Label25"          ? std::string_view(texts.Label25)
                                                        : entry.Caption);
    const HWND control = CreateWindowExW(
        entry.Kind == ControlKind::TextBox ? WS_EX_CLIENTEDGE : 0, ClassOf(entry.Kind),
        text.c_str(), StyleOf(entry), 0, 0, 0, 0, form,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(entry))), instance, nullptr);
    if (entry.Kind == ControlKind::TextBox) SetWindowSubclass(control, BoxProcedure, 0, 0);
  }
}

static void ReadBoxes(HWND form, FormTexts& texts) {
  for (int i = 1; i < int(texts.Text.size()); ++i) texts.Text[i] = TextOf(GetDlgItem(form, i));
}

// Only boxes whose text a dropped report changed are set, so the others keep their caret and
// undo.
static void ShowRecord(HWND form, const FormTexts& texts) {
  for (int i = 1; i < int(texts.Text.size()); ++i) {
    const HWND box = GetDlgItem(form, i);
    if (texts.Text[i] != TextOf(box)) SetText(box, texts.Text[i]);
  }
  SetText(GetDlgItem(form, Label25Id), texts.Label25);
}

static void Command1Clicked(HWND form, Form1Window& state) {
  std::array<std::string, 18> typed;
  for (int i = 1; i < int(typed.size()); ++i) typed[i] = TextOf(GetDlgItem(form, i));
  const Form1Press press = RunForm1Press(state.Form, typed);
  const FormTexts& texts = state.Form.Texts;
  for (int i : press.RewrittenBoxes) SetText(GetDlgItem(form, i), texts.Text[i]);
  SetText(GetDlgItem(form, Label25Id), texts.Label25);
  if (press.SurfaceChanged) InvalidateRect(form, nullptr, TRUE);
  // A press that wrote nothing leaves the results window as it was, saying so.
  if (press.End != RunEnd::ReportWritten) {
    if (state.Results) ShowOldResults(state.Results);
    return;
  }
  if (!state.Results) state.Results = CreateResultsWindow(form, state.Form);
  if (state.Results) ShowResults(state.Results);
}

// The first file dropped onto the window fills the boxes from it when it is a report.
static void DropReport(HWND form, Form1Window& state, HDROP drop) {
  std::wstring file(DragQueryFileW(drop, 0, nullptr, 0) + 1, L'\0');
  file.resize(DragQueryFileW(drop, 0, file.data(), UINT(file.size())));
  DragFinish(drop);
  if (file.empty()) return;
  ReadBoxes(form, state.Form.Texts);
  FillFormFromReportFile(state.Form.Texts, std::filesystem::path(file));
  ShowRecord(form, state.Form.Texts);
}

void PaintSurfaceLines(HWND form, HDC dc) {
  const Form1Window& state = StateOf(form);
  const HGDIOBJ old = SelectObject(dc, state.SurfaceFont);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  int top = -state.Scrolled.y;
  for (const std::string& line : state.Form.Texts.SurfaceLines) {
    const std::wstring text = WideFromUtf8(line);
    TextOutW(dc, -state.Scrolled.x, top, text.c_str(), int(text.size()));
    top += metrics.tmHeight + metrics.tmExternalLeading;
  }
  SelectObject(dc, old);
}

static LRESULT ColourLabel(HDC dc, HWND label) {
  const ControlSpec* entry = SpecOf(GetDlgCtrlID(label));
  SetTextColor(dc, entry && entry->Colour
                       ? RGB(entry->Colour->Red, entry->Colour->Green, entry->Colour->Blue)
                       : GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

static LRESULT CALLBACK Form1Procedure(HWND form, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrW(form, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new Form1Window));
      break;
    case WM_CREATE: {
      Form1Window& state = StateOf(form);
      CreateControls(form, state);
      FitToMonitor(form, state, MonitorFromWindow(form, MONITOR_DEFAULTTONEAREST),
                   GetDpiForWindow(form), nullptr);
      // The cursor waits in the name box with the placeholder selected, so typing replaces it.
      state.Focus = GetDlgItem(form, 1);
      SendMessageW(state.Focus, EM_SETSEL, 0, -1);
      DragAcceptFiles(form, TRUE);
      // The focused control shows its mark from the start, not only after a key was used.
      SendMessageW(form, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL),
                   0);
      return 0;
    }
    case WM_DPICHANGED: {
      // Moved to a monitor of another DPI: fitted again to that monitor.
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      FitToMonitor(form, StateOf(form), MonitorFromRect(suggested, MONITOR_DEFAULTTONEAREST),
                   LOWORD(wParam), suggested);
      return 0;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (!lParam) {
        Scroll(form, StateOf(form), message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return 0;
      }
      break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      TurnWheel(form, StateOf(form), message, wParam);
      return 0;
    case WM_ACTIVATE: {
      Form1Window& state = StateOf(form);
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(form, focus)) state.Focus = focus;
      } else if (state.Focus) {
        SetFocus(state.Focus);
      }
      return 0;
    }
    case DM_GETDEFID:
      return MAKELRESULT(Command1Id, DC_HASDEFID);
    case WM_COMMAND:
      // Enter in a box arrives as the default button's id, a click or Space as BN_CLICKED.
      if (LOWORD(wParam) == Command1Id && HIWORD(wParam) == BN_CLICKED) {
        Command1Clicked(form, StateOf(form));
        return 0;
      }
      if (HIWORD(wParam) == EN_SETFOCUS || HIWORD(wParam) == BN_SETFOCUS) {
        ScrollIntoView(form, StateOf(form), reinterpret_cast<HWND>(lParam));
        return 0;
      }
      break;
    case WM_DROPFILES:
      DropReport(form, StateOf(form), reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:
      return ColourLabel(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(form, &paint);
      PaintSurfaceLines(form, dc);
      EndPaint(form, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY: {
      std::unique_ptr<Form1Window> state(&StateOf(form));
      DeleteFonts(*state);
      SetWindowLongPtrW(form, GWLP_USERDATA, 0);
      break;
    }
  }
  return DefWindowProcW(form, message, wParam, lParam);
}

HWND CreateForm1(HINSTANCE instance) {
  if (!RegisterWindowClass(instance, Form1Class, Form1Procedure, GetSysColorBrush(COLOR_BTNFACE)))
    return nullptr;
  return CreateWindowExW(0, Form1Class, WideFromUtf8(Form1Caption).c_str(), Form1Style,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                         nullptr, instance, nullptr);
}

void HandleMessage(HWND form, MSG& message) {
  // The controls have nothing to scroll, so the wheel over any of them scrolls the form. Windows'
  // own boxes pass their wheel turns on to the form, Wine's keep them: they are sent on here.
  if ((message.message == WM_MOUSEWHEEL || message.message == WM_MOUSEHWHEEL) &&
      IsChild(form, message.hwnd))
    message.hwnd = form;
  const HWND results = IsWindow(form) ? ResultsWindowOf(form) : nullptr;
  if ((message.hwnd == form || IsChild(form, message.hwnd) ||
       (results && (message.hwnd == results || IsChild(results, message.hwnd)))) &&
      HandleGuideKey(form, message))
    return;
  if (IsWindow(form) && IsDialogMessageW(form, &message)) return;
  if (results && IsDialogMessageW(results, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

const FormTexts& Form1Record(HWND form) { return StateOf(form).Form.Texts; }

HWND ResultsWindowOf(HWND form) { return StateOf(form).Results; }
