#pragma once
// A level data asset the view keeps a reference to; nothing in the play reads it.

#include <vector>

namespace Vorn::Game::Levels::Duck {

struct DuckLevelData {
  bool leftGlass = false;
  bool rightGlass = false;
};

struct DuckLevelDataSO {
  std::vector<DuckLevelData> glassLevelDatas;
};

}  // namespace Vorn::Game::Levels::Duck
