#pragma once
// The editor's level list, read from Resources/Levels/LevelList.json.

#include <vector>

#include "Runtime/Game/Level/LevelData.h"

namespace Vorn::Game::Level {

/// The levels in editor order; an unreadable list, or one entry that does not fit (an index that is not
/// a whole number, a scene name that is no text), is one error line naming the field and an empty list.
std::vector<LevelData> LoadLevelList();

}  // namespace Vorn::Game::Level
