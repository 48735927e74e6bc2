#pragma once
// The bridge's scope component: builds the level scope from its installer (GlassScopeInstaller) when
// the scene loads and ends it with the scene.

#include "Runtime/Game/Levels/Common/LevelScope.h"

namespace Vorn::Game::Levels::Glass {

class GlassScope : public Common::LevelScope {};

}  // namespace Vorn::Game::Levels::Glass
