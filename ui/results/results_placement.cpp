/*
 * Finds where the results window opens, working only from the room it is given and keeping nothing
 * between calls. PlaceResults first tries a place beside Form1, which may move Form1, and searches
 * for a place over it only when that fails. The search tries a grid of starts at two sizes and
 * keeps the place with the least Cover. Box and focus rectangles come relative to Form1's frame,
 * so they are shifted to screen coordinates before they are compared.
 */
#include "ui/results/results_placement.h"

#include <algorithm>
#include <array>
#include <tuple>

// A little room between the two frames, so they read as two windows.
static constexpr int Gap = 8;

// The comparisons are strict, so frames that merely share an edge do not overlap: one spanning 0
// to 10 and one starting at 10 are apart.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

static long long OverlapArea(const ScreenRect& a, const ScreenRect& b) {
  const long long w = std::min(a.Right(), b.Right()) - std::max(a.Left, b.Left);
  const long long h = std::min(a.Bottom(), b.Bottom()) - std::max(a.Top, b.Top);
  // Both extents must be positive: two negative ones, from frames apart in both directions, would
  // multiply to a positive area.
  return w > 0 && h > 0 ? w * h : 0;
}

static ScreenRect Shifted(ScreenRect r, const ScreenRect& by) {
  r.Left += by.Left;
  r.Top += by.Top;
  return r;
}

// The nearest start at which `length` stays within [start, end), or `start` if it cannot.
static int Within(int at, int length, int start, int end) {
  // The outer max lets `start` win when the length does not fit: at 30, length 120, within 0 to
  // 100, min gives -20 and max gives 0.
  return std::max(start, std::min(at, end - length));
}

static std::optional<ResultsPlace> PlaceSideBySide(const ResultsRoom& room) {
  const ScreenRect& screen = room.Screen;
  ScreenRect form = room.Form1;
  // On a screen 1000 wide, a form of 600 leaves at most 392 after the gap.
  const int width = std::min(room.Preferred.Width, screen.Width - form.Width - Gap);
  if (width < room.Minimum.Width) return std::nullopt;
  const int height = std::min(room.Preferred.Height, screen.Height);
  int left = 0;
  if (screen.Right() - (form.Right() + Gap) >= width) {
    left = form.Right() + Gap;
  } else if (form.Left - Gap - screen.Left >= width) {
    left = form.Left - Gap - width;
  } else {
    // Neither side has room, but the width check above ensures that both frames and the gap fit
    // together. With a screen of 0 to 1000, a form 500 wide at 250 and a width of 400, the form
    // moves to 92 and the results take 600 to 1000.
    form.Left = std::max(screen.Left, screen.Right() - width - Gap - form.Width);
    left = form.Right() + Gap;
  }
  return ResultsPlace{form, {left, Within(form.Top, height, screen.Top, screen.Bottom()),
                             width, height}};
}

// A place over Form1, the number of boxes it covers, its size's rank (0 preferred) and the
// part of Form1 it covers, which order the places.
using Cover = std::tuple<int, int, long long>;

static std::optional<ScreenRect> PlaceOver(const ResultsRoom& room, bool sparingTheFocus) {
  const ScreenRect& screen = room.Screen;
  std::vector<ScreenRect> boxes;
  for (const ScreenRect& box : room.NumberBoxes) boxes.push_back(Shifted(box, room.Form1));
  // Both sizes are cut to the screen, so Within can keep every candidate inside it.
  const std::array<ScreenSize, 2> sizes = {
      ScreenSize{std::min(room.Preferred.Width, screen.Width),
                std::min(room.Preferred.Height, screen.Height)},
      ScreenSize{std::min(room.Minimum.Width, screen.Width),
                std::min(room.Minimum.Height, screen.Height)}};
  std::optional<ScreenRect> best;
  Cover bestCover{};
  for (int rank = 0; rank < int(sizes.size()); ++rank) {
    const ScreenSize size = sizes[rank];
    // The edges of the screen, of Form1 and of every box are where a best place can start.
    std::vector<int> xs = {screen.Left, screen.Right() - size.Width, room.Form1.Right() + Gap};
    std::vector<int> ys = {screen.Top, screen.Bottom() - size.Height, room.Form1.Top};
    for (const ScreenRect& box : boxes) {
      xs.insert(xs.end(), {box.Right() + Gap, box.Left - Gap - size.Width});
      ys.insert(ys.end(), {box.Bottom() + Gap, box.Top - Gap - size.Height});
    }
    for (int x : xs) {
      for (int y : ys) {
        // A start beside a box may lie off the screen; it is pulled back before the covers are
        // counted, since the pull can bring it over a box again.
        const ScreenRect place{Within(x, size.Width, screen.Left, screen.Right()),
                               Within(y, size.Height, screen.Top, screen.Bottom()), size.Width,
                               size.Height};
        if (sparingTheFocus && room.Focused && Overlap(place, Shifted(*room.Focused, room.Form1)))
          continue;
        const Cover cover{
            int(std::count_if(boxes.begin(), boxes.end(),
                               [&](const ScreenRect& box) { return Overlap(place, box); })),
            rank, OverlapArea(place, room.Form1)};
        // Tuples compare from the first member on, and a tie keeps the earlier candidate. The zero
        // bestCover could not be beaten, hence the test of `best`.
        if (!best || cover < bestCover) {
          best = place;
          bestCover = cover;
        }
      }
    }
  }
  return best;
}

ResultsPlace PlaceResults(const ResultsRoom& room) {
  if (const std::optional<ResultsPlace> side = PlaceSideBySide(room)) return *side;
  std::optional<ScreenRect> over = PlaceOver(room, true);
  // Without the focus condition no candidate is skipped, so this second search always yields a
  // place to dereference.
  if (!over) over = PlaceOver(room, false);
  return {room.Form1, *over};
}
