#include <cmath>
#include <utility>

#include "solver/equation_solver.h"

// Gauss-Jordan elimination on the augmented matrix. No row is ever normalised: a cleared row is
// replaced by f times itself plus the pivot row, and the divisions by the pivots are left to
// the back step.
bool SolveCanonicalSystem(CanonicalSystem& system, Redundants& x) {
  const int n = system.RedundantCount;
  auto& G = system.G;
  for (int k = 1; k <= n; ++k) {
    // Strict comparison: among equal magnitudes the lowest row wins, and a candidate must
    // exceed the absolute threshold.
    int p = 0;
    double v = PivotThreshold;
    for (int i = k; i <= n; ++i) {
      if (std::fabs(v) < std::fabs(G[i][k])) {
        v = G[i][k];
        p = i;
      }
    }
    if (p == 0) return false;
    if (p != k)
      for (int j = 1; j <= n + 1; ++j) std::swap(G[p][j], G[k][j]);

    for (int i = 1; i <= n; ++i) {
      if (i == k || G[i][k] == 0) continue;
      const double f = -G[k][k] / G[i][k];
      for (int j = 1; j <= n + 1; ++j) G[i][j] = f * G[i][j] + G[k][j];
    }
  }
  for (int i = 1; i <= n; ++i) x.X[i] = G[i][n + 1] / G[i][i];
  return true;
}
