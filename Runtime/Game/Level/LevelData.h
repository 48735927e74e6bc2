#pragma once
// One level of the season: its id in the saved level order and the scene that holds it.
#include <string>

namespace Vorn::Game::Level {

struct LevelData {
  int index = 0;
  std::string sceneName;  // lower-cased, the level's type for analytics
};

}  // namespace Vorn::Game::Level
