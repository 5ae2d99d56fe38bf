#include "model/unit_states.h"

static void SetDiagram(UnitStates& u, int element, int redundant, MomentOrdinates m) {
  u.ElementMoments[element][redundant] = m;
}

// Every ordinate is formed straight from the inputs (L/4 + e/2, not half of L/2 + e), and each
// right-half entry of X1 is the negation of the left-half expression.
UnitStates BuildUnitStates(const FrameInput& in, const ElementTable& table) {
  const double L = in.L, Hl = in.Hl, Hu = in.Hu, e = table.e;
  UnitStates u;

  // X1: the antisymmetric pair of vertical forces at the cut. Consoles 3 and 9 stay zero.
  SetDiagram(u, 1, 1, {L / 2, L / 2, L / 2});
  SetDiagram(u, 2, 1, {L / 2, L / 2 + e / 2, L / 2 + e});
  SetDiagram(u, 4, 1, {L / 2 + e, L / 2 + e, L / 2 + e});
  SetDiagram(u, 5, 1, {L / 2 + e, L / 4 + e / 2, 0});
  SetDiagram(u, 6, 1, {-(L / 2 + e), -(L / 4 + e / 2), 0});
  SetDiagram(u, 7, 1, {-(L / 2 + e), -(L / 2 + e), -(L / 2 + e)});
  SetDiagram(u, 8, 1, {-(L / 2), -(L / 2 + e / 2), -(L / 2 + e)});
  SetDiagram(u, 10, 1, {-(L / 2), -(L / 2), -(L / 2)});

  // X2: the symmetric pair of horizontal forces; the girder carries nothing.
  for (int k : {1, 10}) SetDiagram(u, k, 2, {-(Hu + Hl), -(Hu + Hl / 2), -Hu});
  for (int k : {2, 8}) SetDiagram(u, k, 2, {-Hu, -Hu, -Hu});
  for (int k : {4, 7}) SetDiagram(u, k, 2, {-Hu, -(Hu / 2), 0});

  // X3: the symmetric pair of moments, 1 everywhere except on the consoles.
  for (int k : {1, 2, 4, 5, 6, 7, 8, 10}) SetDiagram(u, k, 3, {1, 1, 1});

  // X1 stretches the left column and compresses the right one; X2 shears both columns.
  for (int s = 1; s <= SectionCount; ++s) {
    const double side = s <= 4 ? 1 : -1;
    u.SectionN[s][1] = side;
    u.SectionQ[s][2] = side;
  }
  return u;
}
