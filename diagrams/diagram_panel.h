#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "diagrams/frame_outline.h"
#include "diagrams/load_marks.h"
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
  // A case without a solution has no diagrams of its own (the report's forces were made with
  // another case's redundants): only the frame and its loads are drawn.
  bool Solved = true;
  // The axial force of the girder, X2 of the cut at mid-span: no load of the basic system acts
  // along the half-girders, whose cut ends are free.
  double GirderAxialForce = 0;
};

inline constexpr std::string_view NotDrawnText = "нет решения: эпюры не построены";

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

// A section value; a + or - mark of an N or Q stretch; an ordinate of the moment diagram inside
// the frame's sections (the girder's ends and middle, the extreme of a parabola between its
// ends); the value of a load; the note of a case without solution.
enum class LabelKind { SectionValue, SignMark, OrdinateValue, LoadValue, Note };

struct Label {
  LabelKind Kind = LabelKind::SectionValue;
  int Section = 0;   // 1..8 for a section value, 0 otherwise
  std::string Text;  // UTF-8, the minus sign as U+2212
  Rectangle Bounds;
  int Element = 0;  // an ordinate value's element and its place t along it (0 start, 1 end)
  double At = 0;
  Point Anchor{};  // the point it belongs to
  // A value that could not stand nearer its own point than any other value's point is joined
  // to its point by this line, from the point to the nearest point of its box.
  std::optional<Segment> Leader{};
};

// The drawing of one diagram of one load case, in frame coordinates.
struct DiagramPanel {
  DiagramKind Kind = DiagramKind::M;
  std::vector<Segment> Outline;
  std::vector<DiagramArea> Areas;
  std::vector<Label> Labels;
  LoadMarks Loads;  // the case's loads on the outline; their values are among the labels
  bool Solved = true;
  double Scale = 0;       // metres of ordinate per kN·m (M) or kN (N, Q); 0: an empty diagram
  double TextHeight = 0;  // font height of the labels, metres
  double LineWidth = 0;   // width of the outline, metres
  Rectangle View;         // everything drawn, with a margin
};

// Labels `textScale` times their usual height (a drawing fitted into a small page wants them
// larger to stay readable); every label is placed for that height. The girder is drawn on
// every diagram: M from its ordinates, N as X2, Q as the slope of its M.
DiagramPanel LayOutDiagramPanel(const CaseSource& source, DiagramKind kind, double textScale = 1);

// The girder's shear at t along half-girder k (5 or 6) of `length`, from the column's axis to
// mid-span: the slope of its moment parabola along the contour traversed clockwise, which
// runs along element 5 and against element 6.
double GirderShear(const MomentOrdinates& m, int k, double length, double t);

// Whether element k carries a distributed load in the case, so that its moment diagram is a
// parabola through its three ordinates rather than a straight line.
bool IsCurvedUnder(LoadCase c, int element);

// The ordinate at t (0 start, 0.5 middle, 1 end) of the parabola through three ordinates.
double ParabolaOrdinate(const MomentOrdinates& m, double t);

// Where the parabola through three ordinates has its extreme strictly between its ends, its
// place t; otherwise a negative number.
double ParabolaExtremeAt(const MomentOrdinates& m);

// Share of a diagram's largest ordinate by which an extreme inside an element must differ
// from both its ends to be labelled.
inline constexpr double ExtremeLabelShare = 0.05;

// A section's value as the report prints it: three decimals, with the real minus sign.
std::string SectionValueText(double v);
