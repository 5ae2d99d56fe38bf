// The largest relative difference of each check of the force method over random frames of
// realistic proportions, and how many cases had no solution.
// Usage: measure-checks [--mm4] [FRAMES [SEED]]   (default 5000 frames, seed 1)
// --mm4 takes the moments of inertia in mm^4 (1e10 to 1e12) with the lengths in m: the rigid
// links (EJ = 1000000) are then the softest members and the equations ill-conditioned.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "method_checks/frame_checks.h"
#include "solver/frame_solution.h"

// A frame drawn from the ranges of the course's projects. The moments of inertia are in cm^4,
// or in m^4 for one frame in four (the unit is the student's choice); widths are drawn apart,
// so e comes out positive, zero or negative.
static FrameInput DrawFrame(std::mt19937_64& random, bool mm4) {
  const auto in = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  FrameInput f{.StudentName = "Петров ПП", .GroupName = "3ПГ311"};
  f.Hl = in(6, 16);
  f.Hu = in(3, 7);
  f.bl = in(0.45, 1.5);
  const int shape = std::uniform_int_distribution<int>(0, 9)(random);
  f.bu = shape == 0 ? f.bl : shape == 1 ? f.bl * in(1.05, 1.5) : f.bl * in(0.3, 0.9);
  f.L = in(12, 36);
  const double unit = std::uniform_int_distribution<int>(0, 3)(random) == 0 ? 1e-8 : 1;
  f.Il = mm4 ? in(1e10, 1e12) : in(1e5, 3e6) * unit;
  f.Iu = f.Il * in(0.05, 0.5);
  f.Ig = f.Il * in(0.3, 3);
  f.qr = in(5, 40);
  f.qs = in(3, 30);
  f.Fw = in(2, 20);
  f.qw = in(1, 8);
  f.Dmax = in(200, 2500);
  f.Dmin = f.Dmax * in(0.2, 0.5);
  f.T = in(10, 90);
  return f;
}

struct Worst {
  const char* Name;
  double Relative = 0;
  long Frame = -1;
};

int main(int argc, char** argv) {
  const bool mm4 = argc > 1 && std::string(argv[1]) == "--mm4";
  if (mm4) --argc, ++argv;
  const long frames = argc > 1 ? std::atol(argv[1]) : 5000;
  const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
  if (frames < 1 || argc > 3) {
    std::fputs("usage: measure-checks [--mm4] [FRAMES [SEED]]\n", stderr);
    return 2;
  }
  std::mt19937_64 random(seed);
  Worst worst[] = {{"universal"}, {"column"}, {"deformation"}, {"horizontal"}, {"vertical"}};
  long unsolved = 0, failed = 0;
  for (long n = 0; n < frames; ++n) {
    const FrameInput in = DrawFrame(random, mm4);
    const FrameSolution run = SolveFrame(in);
    for (const CaseCheckFigures& c : CheckForceMethod(in, run)) {
      const CheckFigures* figures[] = {&c.Universal, &c.Column,
                                       c.Deformation ? &*c.Deformation : nullptr, &c.Horizontal,
                                       &c.Vertical};
      for (int k = 0; k < 5; ++k) {
        if (!figures[k]) continue;
        failed += !figures[k]->Holds;
        if (figures[k]->Relative > worst[k].Relative)
          worst[k] = {worst[k].Name, figures[k]->Relative, n};
      }
    }
    for (const CaseSolution& r : run.Cases) unsolved += !r.Solved;
  }
  std::printf("%ld frames (seed %lu): %ld cases without solution, %ld checks failed\n", frames,
              seed, unsolved, failed);
  for (const Worst& w : worst)
    std::printf("%-12s largest relative difference %.3g (frame %ld)\n", w.Name, w.Relative,
                w.Frame);
  return failed == 0 ? 0 : 1;
}
