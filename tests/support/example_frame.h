#pragma once

#include "model/frame_input.h"

// The frame of the worked examples: e = 0.25, ek = 0.4.
inline FrameInput ExampleFrame() {
  FrameInput in;
  in.Hl = 10;
  in.Il = 8;
  in.bl = 1;
  in.Hu = 4;
  in.Iu = 2;
  in.bu = 0.5;
  in.L = 24;
  in.Ig = 5;
  in.qr = 10;
  in.qs = 7;
  in.Fw = 10;
  in.qw = 2.5;
  in.Dmax = 100;
  in.Dmin = 40;
  in.T = 10;
  return in;
}
