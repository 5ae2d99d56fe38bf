#include "ui/form1/form1_fit.h"

#include <algorithm>
#include <cmath>

int TwipsToPixels(int twips, int dpi) { return int(std::lround(twips * double(dpi) / 1440.0)); }

static int ScaleTwips(int twips, double scale) { return int(std::lround(twips * scale)); }

// The edges are scaled, not the sizes: controls that touch still touch, and none moves past
// another's edge.
static TwipRect ScaleRect(TwipRect r, double scale) {
  const int left = ScaleTwips(r.Left, scale), top = ScaleTwips(r.Top, scale);
  return {left, top, ScaleTwips(r.Left + r.Width, scale) - left,
          ScaleTwips(r.Top + r.Height, scale) - top};
}

double MinimumForm1Scale() {
  double smallest = Form1Table.front().Font.Points;
  for (const ControlSpec& entry : Form1Table) smallest = std::min(smallest, entry.Font.Points);
  return ReadableFontPoints / smallest;
}

ScaledForm1 ScaleForm1(double scale) {
  ScaledForm1 scaled{scale, ScaleRect(Form1ClientArea, scale), Form1Table};
  for (ControlSpec& entry : scaled.Controls) {
    entry.Place = ScaleRect(entry.Place, scale);
    entry.Font.Points *= scale;
  }
  return scaled;
}

static PixelSize ContentAt(double scale, int dpi) {
  const TwipRect area = ScaleRect(Form1ClientArea, scale);
  return {TwipsToPixels(area.Width, dpi), TwipsToPixels(area.Height, dpi)};
}

bool KeepsDrawnSize(const Form1Fit& fit) {
  return fit.Scale == 1 && !fit.ScrollsAcross && !fit.ScrollsDown;
}

Form1Fit FitForm1(const ScreenRoom& screen) {
  const PixelSize room{std::max(0, screen.Available.Width - screen.Frame.Width),
                       std::max(0, screen.Available.Height - screen.Frame.Height)};
  const PixelSize drawn = ContentAt(1, screen.Dpi);

  double scale = 1;
  if (drawn.Width > room.Width || drawn.Height > room.Height) {
    // The scale at which the client area is exactly as large as the room, in the tighter
    // direction. Rounded to whole twips and then to whole pixels, the scaled area still fits:
    // half a twip is less than a pixel at any DPI below 1440.
    const double pixelsPerTwip = screen.Dpi / 1440.0;
    scale = std::min(room.Width / (Form1ClientArea.Width * pixelsPerTwip),
                     room.Height / (Form1ClientArea.Height * pixelsPerTwip));
    scale = std::max(scale, MinimumForm1Scale());
  }

  Form1Fit fit{scale, ContentAt(scale, screen.Dpi), {}, false, false, 0, 0};
  fit.ScrollsAcross = fit.Content.Width > room.Width;
  fit.ScrollsDown = fit.Content.Height > room.Height;
  // A scroll bar along one side takes room from the other direction.
  if (fit.ScrollsAcross && !fit.ScrollsDown)
    fit.ScrollsDown = fit.Content.Height > room.Height - screen.ScrollBar;
  if (fit.ScrollsDown && !fit.ScrollsAcross)
    fit.ScrollsAcross = fit.Content.Width > room.Width - screen.ScrollBar;

  const int barAcross = fit.ScrollsAcross ? screen.ScrollBar : 0;
  const int barDown = fit.ScrollsDown ? screen.ScrollBar : 0;
  fit.Client = {std::max(1, std::min(fit.Content.Width + barDown, room.Width)),
                std::max(1, std::min(fit.Content.Height + barAcross, room.Height))};

  fit.FrameLeft = std::max(0, (screen.Available.Width - fit.Client.Width - screen.Frame.Width) / 2);
  fit.FrameTop =
      std::max(0, (screen.Available.Height - fit.Client.Height - screen.Frame.Height) / 2);
  return fit;
}

int ShownHeight(const ControlSpec& entry, int placedHeight, int captionHeight) {
  return entry.Kind == ControlKind::Label ? std::max(placedHeight, captionHeight) : placedHeight;
}

int ScrollLineHeight(const ScaledForm1& table, int dpi) {
  return TwipsToPixels(table.Controls.front().Place.Height, dpi);
}

int RevealScroll(int scrolled, int start, int end, int shown, int room) {
  start -= room;
  end += room;
  if (start < 0) return scrolled + start;
  if (end > shown) return scrolled + std::min(start, end - shown);
  return scrolled;
}
