#pragma once
// The duck pond's scope component: builds the level's container from DuckScopeInstaller on load and
// ends it with the scene.

#include "Runtime/Game/Levels/Common/LevelScope.h"

namespace Vorn::Game::Levels::Duck {

class DuckScope : public Common::LevelScope {};

}  // namespace Vorn::Game::Levels::Duck
