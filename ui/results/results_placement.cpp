#include "ui/results/results_placement.h"

#include <algorithm>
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

// The size it opens at: its preferred one, no smaller than its minimum, within the screen.
static ScreenSize OpeningSize(const ResultsRoom& room) {
  return {std::min(std::max(room.Preferred.Width, room.Minimum.Width), room.Screen.Width),
          std::min(std::max(room.Preferred.Height, room.Minimum.Height), room.Screen.Height)};
}

static std::optional<ResultsPlace> PlaceSideBySide(const ResultsRoom& room) {
  const ScreenRect& screen = room.Screen;
  ScreenRect form = room.Form1;
  const ScreenSize size = OpeningSize(room);
  const int width = std::min(size.Width, screen.Width - form.Width - Gap);
  if (width < room.Minimum.Width) return std::nullopt;
  const int height = size.Height;
  int left = 0;
  if (screen.Right() - (form.Right() + Gap) >= width) {
    left = form.Right() + Gap;
  } else if (form.Left - Gap - screen.Left >= width) {
    left = form.Left - Gap - width;
  } else {
    form.Left = std::max(screen.Left, screen.Right() - width - Gap - form.Width);
    left = form.Right() + Gap;
  }
  return ResultsPlace{form,
                      {left, Within(form.Top, height, screen.Top, screen.Bottom()), width, height}};
}

// Steps from the opening size down to the minimum, each side on its own.
static constexpr int SizeSteps = 8;

// A place over Form1 by what it covers, least first: Label25, Command1 and the focused
// control, the steps its size came down, the number boxes, the area of Form1; then Form1 left
// where it was before moved.
using Cover = std::tuple<int, int, int, long long, bool>;

struct PlaceOver {
  ScreenRect Results;
  Cover By;
};

// The best place over Form1 standing at `form`.
static PlaceOver PlaceOverForm1(const ResultsRoom& room, const ScreenRect& form) {
  const ScreenRect& screen = room.Screen;
  std::vector<ScreenRect> boxes, uncovered;
  for (const ScreenRect& box : room.NumberBoxes) boxes.push_back(Shifted(box, form));
  for (const ScreenRect& kept : room.Uncovered) uncovered.push_back(Shifted(kept, form));
  std::vector<ScreenRect> edges = boxes;
  edges.insert(edges.end(), uncovered.begin(), uncovered.end());
  const ScreenSize opening = OpeningSize(room);
  const ScreenSize least{std::min(room.Minimum.Width, opening.Width),
                         std::min(room.Minimum.Height, opening.Height)};
  const auto count = [](const std::vector<ScreenRect>& rects, const ScreenRect& place) {
    return int(std::count_if(rects.begin(), rects.end(),
                             [&](const ScreenRect& r) { return Overlap(place, r); }));
  };
  const bool moved = !(form == room.Form1);
  std::optional<PlaceOver> best;
  for (int w = 0; w <= SizeSteps; ++w) {
    for (int h = 0; h <= SizeSteps; ++h) {
      const ScreenSize size{opening.Width - (opening.Width - least.Width) * w / SizeSteps,
                            opening.Height - (opening.Height - least.Height) * h / SizeSteps};
      // The edges of the screen, of Form1 and of every box and kept control are where a best
      // place can start.
      std::vector<int> xs = {screen.Left, screen.Right() - size.Width, form.Right() + Gap};
      std::vector<int> ys = {screen.Top, screen.Bottom() - size.Height, form.Top};
      for (const ScreenRect& r : edges) {
        xs.insert(xs.end(), {r.Right() + Gap, r.Left - Gap - size.Width});
        ys.insert(ys.end(), {r.Bottom() + Gap, r.Top - Gap - size.Height});
      }
      for (int x : xs) {
        for (int y : ys) {
          const ScreenRect place{Within(x, size.Width, screen.Left, screen.Right()),
                                 Within(y, size.Height, screen.Top, screen.Bottom()), size.Width,
                                 size.Height};
          const Cover cover{count(uncovered, place), w + h, count(boxes, place),
                            OverlapArea(place, form), moved};
          if (!best || cover < best->By) best = PlaceOver{place, cover};
        }
      }
    }
  }
  return *best;
}

ResultsPlace PlaceResults(const ResultsRoom& room) {
  if (const std::optional<ResultsPlace> side = PlaceSideBySide(room)) return *side;
  // Form1 where it is, or at the left edge, where the results window covers less of it.
  ScreenRect atEdge = room.Form1;
  atEdge.Left = room.Screen.Left;
  const PlaceOver stays = PlaceOverForm1(room, room.Form1);
  const PlaceOver moves = PlaceOverForm1(room, atEdge);
  if (moves.By < stays.By) return {atEdge, moves.Results};
  return {room.Form1, stays.Results};
}
