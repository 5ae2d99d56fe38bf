/*
 * Carries text between UTF-8 and the controls' UTF-16, and supplies fonts, window classes and
 * scroll arithmetic to the windows. The functions share no state and can be called in any order.
 */
#include "ui/win32/win32_common.h"

#include <cmath>

#include "files/wide_text.h"

std::string TextOf(HWND window) {
  // One more than the length, for the closing zero. The reported length may exceed the real one,
  // so the string is then cut to the count actually copied.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), int(text.size()))));
  return Utf8FromWide(text);
}

void SetText(HWND window, std::string_view utf8) {
  SetWindowTextW(window, WideFromUtf8(utf8).c_str());
}

HFONT MakeMessageFont(UINT dpi, double scale) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  // The height is usually negative, meaning character height; scaling keeps the sign and so the
  // meaning.
  metrics.lfMessageFont.lfHeight = LONG(std::lround(metrics.lfMessageFont.lfHeight * scale));
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                         HBRUSH background) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  // Registering a name twice fails, so a class already there counts as success.
  return GetClassInfoExW(instance, name, &windowClass) || RegisterClassExW(&windowClass);
}

int ScrolledPosition(const SCROLLINFO& info, WORD request, int line) {
  switch (request) {
    case SB_LINEUP:
      return info.nPos - line;
    case SB_LINEDOWN:
      return info.nPos + line;
    case SB_PAGEUP:
      return info.nPos - int(info.nPage);
    case SB_PAGEDOWN:
      return info.nPos + int(info.nPage);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      return info.nTrackPos;
    case SB_TOP:
      return info.nMin;
    case SB_BOTTOM:
      return info.nMax;
  }
  return info.nPos;
}
