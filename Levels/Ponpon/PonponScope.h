#pragma once
// The ponpon level's scope component: builds the level's container from PonponScopeInstaller when
// the scene loads and ends it with the scene.

#include "Runtime/Game/Levels/Common/LevelScope.h"

namespace Vorn::Game::Levels::Ponpon {

class PonponScope : public Common::LevelScope {};

}  // namespace Vorn::Game::Levels::Ponpon
