#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/diagram_panel.h"

// The diagrams of one load case on one sheet: a heading, then M, N and Q one under the other.
struct CaseSheet {
  std::string Title;                   // the load case
  std::vector<std::string> Warning;    // under the title: the links are not rigid, or none
  std::string Student;                 // who computed it
  std::array<DiagramPanel, 3> Panels;  // in the order of DiagramKinds
};

// A line of the warning holds at most this many characters of the sheet's captions.
inline constexpr int WarningColumns = 90;

// `linkWarning`, the warning that the step links are not rigid (or empty), stands under the
// title in lines of WarningColumns.
CaseSheet BuildCaseSheet(const CaseSource& source, std::string_view linkWarning);

// How a load case is named: on its sheet, and in its file names after its number in run order.
struct CaseNames {
  std::string_view Title;
  std::string_view FileWords;
};
CaseNames NamesOf(LoadCase c);

std::string PanelCaption(DiagramKind kind);

// Page coordinates: CSS pixels (1/96 inch), y downward.
struct PageRect {
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;
};

// A panel's view fitted into a rectangle of the page: one scale for x and y, centred.
struct PageMapping {
  Rectangle View;
  double Scale = 1;  // page units per metre
  double Left = 0;   // page position of View.Left
  double Top = 0;    // page position of View.Top
  double X(double x) const { return Left + (x - View.Left) * Scale; }
  double Y(double y) const { return Top + (View.Top - y) * Scale; }
};

// Never divides by an empty view or page: a degenerate one maps at scale 1.
PageMapping FitView(const Rectangle& view, const PageRect& rect);

// One diagram fitted into a page rectangle of its own, its labels at least `smallestText` page
// units high where the frame would be drawn too small for them: they are made larger, up to
// MostTextScale times their usual size (beyond it they would crowd out the frame), and placed
// again for their new size.
inline constexpr double MostTextScale = 1.5;
struct FittedPanel {
  DiagramPanel Panel;
  PageMapping Mapping;
};
FittedPanel FitPanel(const CaseSource& source, DiagramKind kind, const PageRect& rect,
                     double smallestText);

// Where everything of a sheet stands on a page of the given width.
struct SheetLayout {
  double Width = 0;
  double Height = 0;
  double TitleSize = 0;  // font sizes, page units
  double CaptionSize = 0;
  PageRect Title;
  std::vector<PageRect> Warning;  // a line each
  PageRect Student;
  std::array<PageRect, 3> Captions;
  std::array<PageMapping, 3> Drawings;
};

inline constexpr double SheetWidth = 900;

SheetLayout LayOutSheet(const CaseSheet& sheet, double width);
