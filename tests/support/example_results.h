#pragma once

#include <array>

#include "loads/load_state.h"

// Whole-chain results of the example frame, worked out by hand: the redundants to six
// decimals and M, N, Q at sections 1..8 to three, as the report prints them.
struct ExampleCaseResults {
  LoadCase Case;
  std::array<double, 3> X;  // X1, X2, X3
  std::array<double, 8> M, N, Q;
};

inline constexpr std::array<ExampleCaseResults, 2> ExampleResults = {{
    {LoadCase::SelfWeight,
     {0, -36.947325, 431.334109},
     {228.909, -140.564, -171.189, -318.978, -318.978, -171.189, -140.564, 228.909},
     {-120, -120, -120, -120, -120, -120, -120, -120},
     {-36.947, -36.947, -36.947, -36.947, 36.947, 36.947, 36.947, 36.947}},
    {LoadCase::CraneVertical,
     {0.299913, -2.716841, -1.138377},
     {0.496, -26.672, 13.403, 2.536, -4.812, 6.055, -9.870, 17.298},
     {-99.700, -99.700, 0.300, 0.300, -0.300, -0.300, -40.300, -40.300},
     {-2.717, -2.717, -2.717, -2.717, 2.717, 2.717, 2.717, 2.717}},
}};

// The base shears of the wind case and the shears of the horizontal crane case.
inline constexpr double ExampleWindQ1 = 33.623, ExampleWindQ8 = 29.377;
inline constexpr std::array<double, 8> ExampleCraneHorizontalQ = {-6.933, -6.933, 3.067,  3.067,
                                                                  -3.067, -3.067, -3.067, -3.067};
