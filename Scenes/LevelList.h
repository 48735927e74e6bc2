#pragma once
// The editor's level list, as the scene builders use it.

#include "Runtime/Game/Level/LevelList.h"

namespace Vorn::Scenes {

using Game::Level::LoadLevelList;

}  // namespace Vorn::Scenes
