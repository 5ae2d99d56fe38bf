/*
 * Paints a case sheet with GDI and can return the same picture as PNG bytes. SheetPngBytes makes a
 * bitmap, has PaintSheetGdi paint it and hands it to EncodePng. PaintSheetGdi lays the sheet out,
 * picks the one DeviceMap that fits it into the page and gives that to the text and panel
 * painters. Panel points pass through PageMapping to page units, then through DeviceMap to pixels,
 * and are rounded only there. Pens, brushes and fonts made here leave the DC before they are
 * deleted.
 */
#include "ui/win32/diagram_gdi.h"

#include <gdiplus.h>
#include <objidl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "diagrams/sheet_style.h"
#include "files/wide_text.h"

// Takes the hex pairs at offsets 1, 3 and 5, so "#ff8000" gives 255, 128, 0. std::stoi throws
// where a pair holds no hex digit.
COLORREF ColourOf(std::string_view hex) {
  const auto part = [&](std::size_t at) {
    return static_cast<BYTE>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
  };
  return RGB(part(1), part(3), part(5));
}

// Every Windows has these metric twins of the sheet's faces: the label boxes, measured for the
// sheet's fixed-pitch face, hold their text in either.
static const wchar_t* WindowsFace(std::string_view face) {
  return face == LabelFace ? L"Courier New" : L"Arial";
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
static int Round(double v) { return static_cast<int>(std::lround(v)); }

void PaintTextGdi(HDC dc, double x, double y, double size, std::string_view face,
                  const std::string& text, bool centred, const DeviceMap& device,
                  std::string_view colour) {
  const double pixels = size * device.Scale;
  // Besides being unreadable, a height rounded to 0 would make CreateFontW choose its default
  // size.
  if (pixels < 1) return;
  // A negative height asks for the em size; a positive one would mean the taller character cell.
  const HFONT font = CreateFontW(
      -Round(pixels), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
      CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
      (face == LabelFace ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS), WindowsFace(face));
  const HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColourOf(colour));
  // The y given to TextOutW is the baseline, so the drop below the middle is added by hand there.
  SetTextAlign(dc, TA_BASELINE | (centred ? TA_CENTER : TA_LEFT) | TA_NOUPDATECP);
  const std::wstring shown = WideFromUtf8(text);
  TextOutW(dc, Round(device.Left + x * device.Scale),
           Round(device.Top + (y + BaselineDrop * size) * device.Scale), shown.c_str(),
           static_cast<int>(shown.size()));
  SelectObject(dc, old);
  DeleteObject(font);
}

// Geometric pens honour the end caps and widths above one pixel. A width of 0.3 rounds to 0 and is
// raised to 1, so thin lines stay visible at small scales. The caller deletes the pen.
static HPEN MakePen(std::string_view colour, double width, DWORD ends) {
  LOGBRUSH brush{BS_SOLID, ColourOf(colour), 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | ends, std::max(1, Round(width)), &brush, 0,
                      nullptr);
}

void PaintPanelGdi(HDC dc, const DiagramPanel& panel, const PageMapping& m,
                   const DeviceMap& device) {
  // With a device scale of 2 and Left 10, a point that the mapping puts at page x 30 lands on
  // pixel 70.
  const auto at = [&](Point p) {
    return POINT{Round(device.Left + m.X(p.X) * device.Scale),
                 Round(device.Top + m.Y(p.Y) * device.Scale)};
  };
  const double em = panel.TextHeight * m.Scale;  // page units
  const auto line = [&](const Segment& s) {
    const POINT a = at(s.A), b = at(s.B);
    MoveToEx(dc, a.x, a.y, nullptr);
    LineTo(dc, b.x, b.y);
  };
  // Selecting stock objects returns the caller's pen and brush, kept for the end. In between,
  // stock objects take the place of each pen or brush about to be deleted.
  const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  for (const DiagramArea& area : panel.Areas) {
    const AreaStyle style = StyleOf(area);
    // Polygon closes the shape from BaseEnd back to BaseStart, so the base line is stroked along
    // with the curve.
    std::vector<POINT> polygon{at(area.BaseStart)};
    for (Point p : area.Curve) polygon.push_back(at(p));
    polygon.push_back(at(area.BaseEnd));
    const HPEN curve =
        MakePen(style.Stroke, CurveWidthPart * em * device.Scale, PS_ENDCAP_ROUND | PS_JOIN_ROUND);
    const HBRUSH fill = CreateSolidBrush(ColourOf(style.Fill));
    SelectObject(dc, curve);
    SelectObject(dc, fill);
    Polygon(dc, polygon.data(), static_cast<int>(polygon.size()));
    // Drawn after the polygon, whose fill would otherwise cover the hatching.
    const HPEN hatch = MakePen(style.Stroke, HatchWidthPart * em * device.Scale, PS_ENDCAP_FLAT);
    SelectObject(dc, hatch);
    for (const Segment& s : area.Hatching) line(s);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(hatch);
    DeleteObject(fill);
    DeleteObject(curve);
  }
  const HPEN outline =
      MakePen(OutlineColour, panel.LineWidth * m.Scale * device.Scale, PS_ENDCAP_ROUND);
  SelectObject(dc, outline);
  for (const Segment& s : panel.Outline) line(s);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(outline);

  const HPEN load =
      MakePen(LoadColour, LoadWidthPart * panel.LineWidth * m.Scale * device.Scale, PS_ENDCAP_FLAT);
  const HBRUSH head = CreateSolidBrush(ColourOf(LoadColour));
  SelectObject(dc, load);
  for (const Segment& s : panel.Loads.Lines) line(s);
  for (const LoadArrow& a : panel.Loads.Arrows) line({a.Tail, a.Tip});
  // Without a pen the arrow heads are filled only, so no border widens them beyond their three
  // points.
  SelectObject(dc, GetStockObject(NULL_PEN));
  SelectObject(dc, head);
  for (const LoadArrow& a : panel.Loads.Arrows) {
    const POINT triangle[3] = {at(a.Head[0]), at(a.Head[1]), at(a.Head[2])};
    Polygon(dc, triangle, 3);
  }
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(head);
  DeleteObject(load);

  const HPEN leader = MakePen(LeaderColour, HatchWidthPart * em * device.Scale, PS_ENDCAP_FLAT);
  SelectObject(dc, leader);
  for (const Label& label : panel.Labels)
    if (label.Leader) line(*label.Leader);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(leader);

  const HPEN ring = MakePen(TextColour, HatchWidthPart * em * device.Scale, PS_ENDCAP_FLAT);
  const HBRUSH paper = CreateSolidBrush(ColourOf(PaperColour));
  // Labels come last, so their text and the filled circles of the sign marks lie over the lines.
  for (const Label& label : panel.Labels) {
    const double x = m.X((label.Bounds.Left + label.Bounds.Right) / 2);
    const double y = m.Y((label.Bounds.Bottom + label.Bounds.Top) / 2);
    if (label.Kind == LabelKind::SignMark) {
      // Half the box's height serves both directions, which keeps the mark round in a box of any
      // width.
      const double r = (label.Bounds.Top - label.Bounds.Bottom) * m.Scale / 2;
      SelectObject(dc, ring);
      SelectObject(dc, paper);
      Ellipse(dc, Round(device.Left + (x - r) * device.Scale),
              Round(device.Top + (y - r) * device.Scale),
              Round(device.Left + (x + r) * device.Scale),
              Round(device.Top + (y + r) * device.Scale));
      SelectObject(dc, GetStockObject(BLACK_PEN));
    }
    PaintTextGdi(dc, x, y, em, LabelFace, label.Text, true, device, TextColourOf(label));
  }
  // This also takes the paper brush out of the DC, so it has to precede the deletions.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(paper);
  DeleteObject(ring);
}

void PaintSheetGdi(HDC dc, const CaseSheet& sheet, const RECT& page) {
  const SheetLayout layout = LayOutSheet(sheet, SheetWidth);
  const double width = page.right - page.left, height = page.bottom - page.top;
  // The smaller ratio keeps the whole sheet on the page: a 400 by 200 layout on 1000 by 400 pixels
  // gets min(2.5, 2) = 2, is 800 wide and starts 100 pixels in.
  const double scale = std::min(width / layout.Width, height / layout.Height);
  const DeviceMap device{scale, page.left + (width - layout.Width * scale) / 2, double(page.top)};
  const HBRUSH paper = CreateSolidBrush(ColourOf(PaperColour));
  // Only the sheet's own area gets the paper colour; the rest of the page keeps what it had.
  const RECT drawn{Round(device.Left), page.top, Round(device.Left + layout.Width * scale),
                   Round(page.top + layout.Height * scale)};
  FillRect(dc, &drawn, paper);
  DeleteObject(paper);
  const auto text = [&](const PageRect& r, double size, const std::string& line,
                        std::string_view colour = TextColour) {
    PaintTextGdi(dc, r.X, r.Y + r.Height / 2, size, TitleFace, line, false, device, colour);
  };
  text(layout.Title, layout.TitleSize, sheet.Title);
  for (std::size_t i = 0; i < sheet.Warning.size(); ++i)
    text(layout.Warning[i], layout.CaptionSize, sheet.Warning[i], WarningColour);
  text(layout.Student, layout.CaptionSize, sheet.Student);
  for (std::size_t i = 0; i < sheet.Panels.size(); ++i) {
    text(layout.Captions[i], layout.CaptionSize, PanelCaption(sheet.Panels[i].Kind));
    PaintPanelGdi(dc, sheet.Panels[i], layout.Drawings[i], device);
  }
}

// Pixels of the PNG per page unit, as the Qt window saves it.
static constexpr int PngDensity = 2;

// GDI+'s encoder of PNG files.
static constexpr CLSID PngEncoder = {
    0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

// Saves the bitmap into a memory stream and copies the bytes out; a failed step leaves the result
// empty. The bitmap must not be selected into a DC meanwhile.
static std::string EncodePng(HBITMAP bitmap) {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return {};
  std::string bytes;
  {
    // The inner scope destroys the image before GdiplusShutdown, which GDI+ requires.
    Gdiplus::Bitmap image(bitmap, nullptr);
    IStream* stream = nullptr;
    if (image.GetLastStatus() == Gdiplus::Ok &&
        CreateStreamOnHGlobal(nullptr, TRUE, &stream) == S_OK) {
      HGLOBAL memory = nullptr;
      if (image.Save(stream, &PngEncoder, nullptr) == Gdiplus::Ok &&
          GetHGlobalFromStream(stream, &memory) == S_OK) {
        // The stream's own size is used because the memory block behind it may be larger than the
        // data written.
        STATSTG status{};
        stream->Stat(&status, STATFLAG_NONAME);
        const char* data = static_cast<const char*>(GlobalLock(memory));
        if (data) bytes.assign(data, static_cast<std::size_t>(status.cbSize.QuadPart));
        GlobalUnlock(memory);
      }
      // The stream was created to free its memory on release, so the bytes are copied before this.
      stream->Release();
    }
  }
  Gdiplus::GdiplusShutdown(token);
  return bytes;
}

std::string SheetPngBytes(const CaseSheet& sheet) {
  const SheetLayout layout = LayOutSheet(sheet, SheetWidth);
  // Rounded up so that a part of a pixel at the edge is not cut off: 400.3 units give 801 pixels.
  const int width = static_cast<int>(std::ceil(layout.Width * PngDensity));
  const int height = static_cast<int>(std::ceil(layout.Height * PngDensity));
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  // Made from the screen's DC, since a new memory DC holds a monochrome bitmap and would yield
  // another.
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  std::string bytes;
  if (dc && bitmap) {
    const HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT page{0, 0, width, height};
    // A new bitmap's contents are undefined, and the sheet may not cover the last rounded-up
    // pixels.
    FillRect(dc, &page, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    PaintSheetGdi(dc, sheet, page);
    SelectObject(dc, old);
    bytes = EncodePng(bitmap);
  }
  // Either handle may have failed alone, so each is checked by itself.
  if (bitmap) DeleteObject(bitmap);
  if (dc) DeleteDC(dc);
  return bytes;
}
