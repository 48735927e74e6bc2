#include "Runtime/Game/Level/LevelList.h"

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Level {

std::vector<LevelData> LoadLevelList() {
  std::vector<LevelData> levels;
  const auto text = Platform::Resources::LoadText("Levels/LevelList");
  if (!text) {
    Utils::VornLogger::LogError("The level list Levels/LevelList is missing.");
    return levels;
  }
  try {
    const auto json = nlohmann::json::parse(*text);
    for (const auto& entry : json.at("levels")) {
      LevelData level;
      level.index = entry.at("index").get<int>();
      level.sceneName = entry.at("sceneName").get<std::string>();
      levels.push_back(level);
    }
  } catch (const std::exception& e) {
    Utils::VornLogger::LogError(std::string("The level list could not be read: ") + e.what());
    levels.clear();
  }
  return levels;
}

}  // namespace Vorn::Game::Level
