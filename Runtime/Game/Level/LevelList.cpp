/*
 * Turns the level list resource into LevelData entries, keeping the order of its "levels" array.
 */
#include "Runtime/Game/Level/LevelList.h"

#include <optional>

#include "Runtime/Game/Levels/Common/LevelDataFile.h"

namespace Vorn::Game::Level {
namespace {

using Levels::Common::DataField;

constexpr const char* kResource = "Levels/LevelList";

std::vector<LevelData> Read(const DataField& root) {
  std::vector<LevelData> levels;
  for (const DataField& entry : root["levels"].List(0)) {
    LevelData level;
    level.index = entry["index"].Int();
    level.sceneName = entry["sceneName"].Text();
    levels.push_back(level);
  }
  return levels;
}

}  // namespace

std::vector<LevelData> LoadLevelList() {
  // A failed load arrives as an empty optional and becomes an empty list, so callers see no
  // difference from a list without entries.
  return Levels::Common::LoadLevelData<std::vector<LevelData>>(kResource, Read).value_or(std::vector<LevelData>{});
}

}  // namespace Vorn::Game::Level
