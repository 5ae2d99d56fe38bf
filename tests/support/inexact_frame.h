#pragma once

#include "tests/support/example_frame.h"

// A frame whose inputs are not short binary fractions, so that every rounding of every value
// shows: the same operations in another order change the last bits of the result, and with it
// the printed digits. Used wherever a value must come out exactly as its formula is written.
inline FrameInput InexactFrame() {
  FrameInput in = ExampleFrame();
  in.L = 23.7;
  in.Hu = 3.9;
  in.Hl = 10.3;
  in.bl = 0.93;
  in.bu = 0.47;
  in.Il = 7.1;
  in.Iu = 1.9;
  in.Ig = 4.3;
  in.qr = 3.3;
  in.qs = 1.7;
  in.Fw = 2.2;
  in.qw = 3.7;
  in.Dmax = 97.3;
  in.Dmin = 38.9;
  in.T = 9.7;
  return in;
}
