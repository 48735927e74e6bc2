#pragma once
// The bridge as the level's data asset describes it: one record a row, true where the tile holds.

#include <vector>

namespace Vorn::Game::Levels::Glass {

/// One row of the bridge: whether its left and its right tile hold (both, one or none may).
struct GlassLevelData {
  bool leftGlass = false;
  bool rightGlass = false;
};

/// The rows of one bridge, nearest first.
struct GlassLevelDataSO {
  std::vector<GlassLevelData> glassLevelDatas;
};

}  // namespace Vorn::Game::Levels::Glass
