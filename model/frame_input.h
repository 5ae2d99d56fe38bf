#pragma once

#include <string>

// What the student typed: name and group exactly as in their boxes, and the fifteen numbers of
// the frame in the units the window names (m, kN, kN/m; one free unit for all moments of inertia).
struct FrameInput {
  std::string StudentName;
  std::string GroupName;
  double Hl = 0;    // height of the lower column part
  double Il = 0;    // moment of inertia of the lower column part
  double bl = 0;    // width of the lower column part
  double Hu = 0;    // height of the upper column part
  double Iu = 0;    // moment of inertia of the upper column part
  double bu = 0;    // width of the upper column part
  double L = 0;     // span between the axes of the lower column parts
  double Ig = 0;    // moment of inertia of the girder
  double qr = 0;    // roof self-weight
  double qs = 0;    // snow
  double Fw = 0;    // concentrated wind load, coefficient 1
  double qw = 0;    // distributed wind load, coefficient 1
  double Dmax = 0;  // maximum vertical crane pressure (left column)
  double Dmin = 0;  // minimum vertical crane pressure (right column)
  double T = 0;     // horizontal crane force (left column, at the step)
};
