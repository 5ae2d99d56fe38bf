#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "report/load_line.h"
#include "report/report_file.h"

// The course of a force-method calculation as plain numbers and texts, laid out as the trace
// file. Elements are numbered 1..10 and redundants 1..3; index 0 of every array is not read.

// Start, middle and end ordinates of one bending-moment diagram on every element.
using TraceDiagram = std::array<std::array<double, 3>, 11>;

// A check holds when its relative difference is below this. Rounding noise measured against
// the magnitudes summed stays near 1e-16 on frames of the course's proportions and below 1e-11
// on ill-conditioned ones (moments of inertia in mm^4, links the softest members).
inline constexpr double CheckTolerance = 1e-9;

// One check: its two sides, Left - Right, the size of that difference relative to the sum of
// the magnitudes of everything that was summed to make both sides, whether it is small enough,
// and the largest of those magnitudes (the sides and the difference are printed against it).
struct CheckFigures {
  double Left = 0;
  double Right = 0;
  double Difference = 0;
  double Relative = 0;
  bool Holds = true;
  double Largest = 0;
};

// The checks of one load case. A case without a solution has no deformation check: its final
// diagram was computed with redundants that do not belong to it.
struct CaseCheckFigures {
  CheckFigures Universal;  // dss against the sum of all dik
  CheckFigures Column;     // DsP against the sum of the DiP
  std::optional<CheckFigures> Deformation;
  CheckFigures Horizontal;  // base shears against the horizontal loads
  CheckFigures Vertical;    // base axial forces against the vertical loads
};

// One element's product of two diagrams by Simpson's rule, l/(6EJ)*(a*c + 4*m*n + b*d): a, m,
// b the unit diagram's start, middle and end ordinates, c, n, d the other diagram's.
struct SimpsonTerm {
  double Length = 0;
  double EJ = 0;
  std::array<double, 3> Unit{};
  std::array<double, 3> Other{};
  double Product = 0;
};

// The products of elements 1..10 ([0] not read) that a coefficient or a free term sums, and
// their sum in that order: the coefficient or the free term as the canonical system forms it.
struct SimpsonTerms {
  std::array<SimpsonTerm, 11> Terms{};
  double Sum = 0;
};

struct TraceCase {
  std::vector<LineItem> LoadLine;                       // the case's line of the report
  TraceDiagram Load{};                                  // Mp, the basic system under the loads
  std::array<std::array<double, 4>, 4> Coefficients{};  // [i][k]: dik, as formed
  std::array<double, 4> FreeTerms{};                    // [i]: DiP, as formed
  std::array<SimpsonTerms, 4> FreeTermProducts{};       // [i]: the products DiP sums
  bool Solved = false;
  std::array<double, 4> X{};  // the redundants the final diagram was computed with
  TraceDiagram Final{};
  CaseCheckFigures Checks;
};

struct TraceContent {
  std::string StudentName;
  std::string GroupName;
  std::string LinkWarning;  // the warning that the step links are not rigid, or empty
  double e = 0;
  double ek = 0;
  std::array<double, 11> Length{};
  std::array<double, 11> EJ{};
  std::array<TraceDiagram, 4> Unit{};  // [i]: Mi, the unit diagram of Xi = 1
  TraceDiagram Summary{};              // Ms = M1 + M2 + M3
  // [i][k]: the products dik sums; the coefficients are formed alike for every case.
  std::array<std::array<SimpsonTerms, 4>, 4> CoefficientProducts{};
  std::vector<TraceCase> Cases;  // in run order
};

// Every number in the readable form (ReadableForm), against the terms it stands with: its
// diagram, its equation, the redundants, its check; placed in columns of two print zones. The
// load lines keep the print form of the input echo.
void WriteTrace(ReportFile& f, const TraceContent& trace);
