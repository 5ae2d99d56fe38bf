#include "loads/load_state.h"

#include "loads/crane_loads.h"
#include "loads/roof_load.h"
#include "loads/wind_load.h"

void BuildLoadState(LoadCase c, const FrameInput& in, const ElementTable& table, LoadState& state) {
  // Start from zero so that nothing of the previous case survives in the entries this case
  // leaves unloaded.
  state = LoadState{};
  switch (c) {
    case LoadCase::SelfWeight:
      SetRoofState(in.qr, in, table, state);
      break;
    case LoadCase::Snow:
      SetRoofState(in.qs, in, table, state);
      break;
    case LoadCase::Wind:
      SetWindState(in, state);
      break;
    case LoadCase::CraneVertical:
      SetCraneVerticalState(in, table, state);
      break;
    case LoadCase::CraneHorizontal:
      SetCraneHorizontalState(in, state);
      break;
  }
}

// A text that starts with the force unit is one item. The numbers are the loads as entered.
static std::string Unit(const char* rest) { return std::string(ForceUnit) + rest; }

std::vector<LineItem> BuildLoadLine(LoadCase c, const FrameInput& in) {
  switch (c) {
    case LoadCase::SelfWeight:
      return {std::string("Нагрузка от собственного веса шатра (qс.в.="), in.qr, Unit("/м)")};
    case LoadCase::Snow:
      return {std::string("Снеговая нагрузка (qснег ="), in.qs, Unit("/м)")};
    case LoadCase::Wind:
      return {std::string("Ветровая нагрузка (Fветр.="), in.Fw, Unit(",  qветр.="), in.qw,
              Unit("/м)")};
    case LoadCase::CraneVertical:
      return {std::string("Вертикальная крановая нагрузка (Dmax ="), in.Dmax, Unit(", Dmin="),
              in.Dmin, Unit(")")};
    case LoadCase::CraneHorizontal:
      return {std::string("Горизонтальная крановая нагрузка (T="), in.T, Unit(")")};
  }
  return {};
}
