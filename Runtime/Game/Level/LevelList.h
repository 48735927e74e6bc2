#pragma once
// The editor's level list, read from Resources/Levels/LevelList.json.

#include <vector>

#include "Runtime/Game/Level/LevelData.h"

namespace Vorn::Game::Level {

/// The levels in editor order; an unreadable list is an error line and an empty list.
std::vector<LevelData> LoadLevelList();

}  // namespace Vorn::Game::Level
