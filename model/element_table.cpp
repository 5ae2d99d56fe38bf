#include "model/element_table.h"

ElementTable BuildElementTable(const FrameInput& in) {
  ElementTable t;
  t.ek = 0.4 * in.bl;
  t.e = (in.bl - in.bu) / 2;
  // Each element together with its mirror on the right half.
  t.Length[1] = t.Length[10] = in.Hl;
  t.EJ[1] = t.EJ[10] = in.Il;
  t.Length[2] = t.Length[8] = t.e;
  t.EJ[2] = t.EJ[8] = RigidStiffness;
  t.Length[3] = t.Length[9] = t.ek;
  t.EJ[3] = t.EJ[9] = RigidStiffness;
  t.Length[4] = t.Length[7] = in.Hu;
  t.EJ[4] = t.EJ[7] = in.Iu;
  // The half-girder is L/2 long although its diagrams use the arm L/2 + e.
  t.Length[5] = t.Length[6] = in.L / 2;
  t.EJ[5] = t.EJ[6] = in.Ig;
  return t;
}

// Column elements run upward on both sides, so on the right the section numbers run against
// the element direction.
const std::array<SectionOrdinate, SectionCount + 1> SectionOrdinates = {{
    {0, ElementEnd::Start},  // storage only
    {1, ElementEnd::Start},
    {1, ElementEnd::End},
    {4, ElementEnd::Start},
    {4, ElementEnd::End},
    {7, ElementEnd::End},
    {7, ElementEnd::Start},
    {10, ElementEnd::End},
    {10, ElementEnd::Start},
}};

double OrdinateAt(const MomentOrdinates& m, ElementEnd end) {
  return end == ElementEnd::Start ? m.MStart : m.MEnd;
}
