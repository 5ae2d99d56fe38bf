/*
 * Arranges the three diagrams of a load case on a page, first as texts and panels, then as page
 * positions. BuildCaseSheet gathers the title, wrapped warning, student line and panels;
 * LayOutSheet stacks them downward and lets the page grow to the height they need. FitPanel
 * instead fits one diagram into a given rectangle and enlarges labels that would come out too
 * small. Both rely on FitView to turn frame metres into page units.
 */
#include "diagrams/case_sheet.h"

#include <algorithm>
#include <cmath>

#include "report/text_lines.h"

CaseSheet BuildCaseSheet(const CaseSource& source, std::string_view linkWarning) {
  CaseSheet sheet;
  sheet.Title = NamesOf(source.Case).Title;
  sheet.Warning = WrapWords(linkWarning, WarningColumns);
  sheet.Student = source.Input.StudentName + ", группа " + source.Input.GroupName;
  for (std::size_t i = 0; i < DiagramKinds.size(); ++i)
    sheet.Panels[i] = LayOutDiagramPanel(source, DiagramKinds[i]);
  return sheet;
}

CaseNames NamesOf(LoadCase c) {
  switch (c) {
    case LoadCase::SelfWeight:
      return {"Нагрузка от собственного веса шатра", "1 собственный вес"};
    case LoadCase::Snow:
      return {"Снеговая нагрузка", "2 снег"};
    case LoadCase::Wind:
      return {"Ветровая нагрузка", "3 ветер"};
    case LoadCase::CraneVertical:
      return {"Вертикальная крановая нагрузка", "4 вертикальная крановая"};
    case LoadCase::CraneHorizontal:
      return {"Горизонтальная крановая нагрузка", "5 горизонтальная крановая"};
  }
  return {};
}

std::string PanelCaption(DiagramKind kind) {
  switch (kind) {
    case DiagramKind::M:
      return "Эпюра M, кН·м";
    case DiagramKind::N:
      return "Эпюра N, кН";
    case DiagramKind::Q:
      return "Эпюра Q, кН";
  }
  return {};
}

static bool IsUsable(double size) { return size > 0 && std::isfinite(size); }

PageMapping FitView(const Rectangle& view, const PageRect& rect) {
  const double width = view.Right - view.Left, height = view.Top - view.Bottom;
  PageMapping m{view, 1, rect.X, rect.Y};
  // A view without a positive finite width and height keeps scale 1 at the rectangle's top left
  // corner, so the divisions below never meet a zero.
  if (!IsUsable(width) || !IsUsable(height)) return m;
  m.Scale = std::min(rect.Width / width, rect.Height / height);
  if (!IsUsable(m.Scale)) m.Scale = 1;
  m.Left = rect.X + (rect.Width - width * m.Scale) / 2;
  m.Top = rect.Y + (rect.Height - height * m.Scale) / 2;
  return m;
}

FittedPanel FitPanel(const CaseSource& source, DiagramKind kind, const PageRect& rect,
                     double smallestText) {
  FittedPanel fitted{LayOutDiagramPanel(source, kind), {}};
  fitted.Mapping = FitView(fitted.Panel.View, rect);
  // Larger labels widen the view and so shrink the scale: a few rounds settle it.
  double textScale = 1;
  for (int round = 0; round < 4 && textScale < MostTextScale; ++round) {
    const double shown = fitted.Panel.TextHeight * fitted.Mapping.Scale;
    // The negated comparison also stops on NaN, and a zero height must stop here because the next
    // line divides by it.
    if (!(shown < smallestText) || !IsUsable(shown)) break;
    // Text shown at 8 where 10 is wanted gives 1 * (10 / 8) * 1.02 = 1.275; the extra 2 % makes up
    // for some of the scale lost to the larger labels. Once MostTextScale is reached the loop
    // ends, even if the text is still too small.
    textScale = std::min(MostTextScale, textScale * (smallestText / shown) * 1.02);
    fitted.Panel = LayOutDiagramPanel(source, kind, textScale);
    fitted.Mapping = FitView(fitted.Panel.View, rect);
  }
  return fitted;
}

SheetLayout LayOutSheet(const CaseSheet& sheet, double width) {
  const double margin = width / 36;
  const double inner = width - 2 * margin;
  SheetLayout layout;
  layout.Width = width;
  layout.TitleSize = width / 40;
  layout.CaptionSize = width / 50;
  double y = margin;
  layout.Title = {margin, y, inner, 1.4 * layout.TitleSize};
  y += layout.Title.Height;
  for (std::size_t i = 0; i < sheet.Warning.size(); ++i) {
    layout.Warning.push_back({margin, y, inner, 1.4 * layout.CaptionSize});
    y += layout.Warning.back().Height;
  }
  layout.Student = {margin, y, inner, 1.4 * layout.CaptionSize};
  y += layout.Student.Height + layout.CaptionSize;

  // The three drawings share their width and scale, so the frame stands in the same place and
  // size in each, one under the other.
  double left = sheet.Panels[0].View.Left, right = sheet.Panels[0].View.Right;
  for (const DiagramPanel& p : sheet.Panels) {
    left = std::min(left, p.View.Left);
    right = std::max(right, p.View.Right);
  }
  double scale = inner / (right - left);
  if (!IsUsable(scale)) scale = 1;
  for (std::size_t i = 0; i < sheet.Panels.size(); ++i) {
    // Left and right are common to all three views, while bottom and top stay the panel's own, so
    // a low diagram takes no spare height.
    const Rectangle view{left, sheet.Panels[i].View.Bottom, right, sheet.Panels[i].View.Top};
    layout.Captions[i] = {margin, y, inner, 1.6 * layout.CaptionSize};
    y += layout.Captions[i].Height;
    // A frame far taller than wide is drawn smaller rather than on an endless page.
    const double drawn = (view.Top - view.Bottom) * scale;
    // At width 900 inner is 850, so a drawing gets at most 1275; for a taller one FitView picks a
    // smaller scale than the other panels have and centres it.
    const double height = IsUsable(drawn) ? std::min(drawn, 1.5 * inner) : inner / 2;
    layout.Drawings[i] = FitView(view, {margin, y, inner, height});
    y += height + layout.CaptionSize;
  }
  layout.Height = y + margin;
  return layout;
}
