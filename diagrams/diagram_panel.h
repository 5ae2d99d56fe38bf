#pragma once

#include <array>
#include <string>
#include <vector>

#include "diagrams/frame_outline.h"
#include "loads/load_state.h"
#include "model/element_table.h"
#include "model/frame_input.h"
#include "solver/section_forces.h"

enum class DiagramKind { M, N, Q };
inline constexpr std::array<DiagramKind, 3> DiagramKinds = {DiagramKind::M, DiagramKind::N,
                                                            DiagramKind::Q};

// What the drawings of one load case are made from: the frame as read and what the run computed.
struct CaseSource {
  const FrameInput& Input;
  const ElementTable& Table;
  LoadCase Case;
  const ElementDiagrams& Moments;  // final bending moments, three ordinates per element
  const SectionForces& Forces;     // the report's M, N, Q at sections 1..8
};

// A value below this magnitude is printed as 0.000 in the report; it is drawn as zero.
inline constexpr double ZeroAtReport = 0.0005;

// One stretch of a diagram between its base (a piece of the element's axis) and its curve.
struct DiagramArea {
  int Element = 0;
  int Sign = 0;  // +1 or -1 for N and Q; 0 for M, which shows its sign by its side
  Point BaseStart;
  Point BaseEnd;
  std::vector<Point> Curve;       // from the ordinate over BaseStart to the one over BaseEnd
  std::vector<Segment> Hatching;  // ordinate strokes from the base to the curve
};

enum class LabelKind { SectionValue, SignMark };

struct Label {
  LabelKind Kind = LabelKind::SectionValue;
  int Section = 0;   // 1..8 for a section value, 0 for a sign mark
  std::string Text;  // UTF-8, the minus sign as U+2212
  Rectangle Bounds;
};

// The drawing of one diagram of one load case, in frame coordinates.
struct DiagramPanel {
  DiagramKind Kind = DiagramKind::M;
  std::vector<Segment> Outline;
  std::vector<DiagramArea> Areas;
  std::vector<Label> Labels;
  double Scale = 0;       // metres of ordinate per kN·m (M) or kN (N, Q); 0: an empty diagram
  double TextHeight = 0;  // font height of the labels, metres
  double LineWidth = 0;   // width of the outline, metres
  Rectangle View;         // everything drawn, with a margin
};

// Labels `textScale` times their usual height (a drawing fitted into a small page wants them
// larger to stay readable); every label is placed for that height.
DiagramPanel DrawDiagramPanel(const CaseSource& source, DiagramKind kind, double textScale = 1);

// Whether element k carries a distributed load in the case, so that its moment diagram is a
// parabola through its three ordinates rather than a straight line.
bool IsCurvedUnder(LoadCase c, int element);

// The ordinate at t (0 start, 0.5 middle, 1 end) of the parabola through three ordinates.
double ParabolaOrdinate(const MomentOrdinates& m, double t);

// A section's value as the report prints it: three decimals, with the real minus sign.
std::string SectionValueText(double v);
