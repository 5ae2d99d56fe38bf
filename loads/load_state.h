#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "model/element_table.h"
#include "model/frame_input.h"
#include "report/load_line.h"

enum class LoadCase { SelfWeight, Snow, Wind, CraneVertical, CraneHorizontal };

inline constexpr std::array<LoadCase, 5> LoadCasesInRunOrder = {
    LoadCase::SelfWeight, LoadCase::Snow, LoadCase::Wind, LoadCase::CraneVertical,
    LoadCase::CraneHorizontal};

inline constexpr double ActiveWindCoefficient = 0.8;
inline constexpr double PassiveWindCoefficient = 0.6;

// The basic system (girder cut at mid-span) under one load case: 30 ordinates and 16 section
// forces. Index 0 is storage only.
struct LoadState {
  ElementDiagrams ElementMoments{};
  PerSection SectionN{};
  PerSection SectionQ{};
};

// Overwrites every one of the 46 values of `state`, zeros included.
void BuildLoadState(LoadCase c, const FrameInput& in, const ElementTable& table, LoadState& state);

// The items of the case's load line in the report: its texts and the loads as entered.
std::vector<LineItem> BuildLoadLine(LoadCase c, const FrameInput& in);
