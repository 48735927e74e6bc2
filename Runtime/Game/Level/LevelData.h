#pragma once
// One level of the season: its id in the saved level order and the scene that holds it.
#include <string>

namespace Vorn::Game::Level {

struct LevelData {
  int index = 0;          // matched against the saved level order
  std::string sceneName;  // the scene loaded for the level; lower-cased, the level's type for analytics
};

}  // namespace Vorn::Game::Level
