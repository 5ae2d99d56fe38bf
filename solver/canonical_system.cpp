#include "solver/canonical_system.h"

// Evaluated in this exact order: the printed digits depend on every rounding.
double MultiplyDiagrams(const MomentOrdinates& unit, const MomentOrdinates& other, double length,
                        double ej) {
  return ((unit.MStart * other.MStart + (4 * unit.MMid) * other.MMid) + unit.MEnd * other.MEnd) *
         length / (6 * ej);
}

// Every coefficient, the symmetric ones included, is its own sum over all ten elements.
void FormCanonicalSystem(const ElementTable& table, const UnitStates& units, const LoadState& load,
                         CanonicalSystem& system) {
  const int n = UnitStateCount;
  system.RedundantCount = n;
  auto& G = system.G;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n + 1; ++j) G[i][j] = 0;

  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= ElementCount; ++k)
        G[i][j] = G[i][j] + MultiplyDiagrams(units.ElementMoments[k][i], units.ElementMoments[k][j],
                                             table.Length[k], table.EJ[k]);
    for (int k = 1; k <= ElementCount; ++k)
      G[i][n + 1] =
          G[i][n + 1] - MultiplyDiagrams(units.ElementMoments[k][i], load.ElementMoments[k],
                                         table.Length[k], table.EJ[k]);
  }
}
