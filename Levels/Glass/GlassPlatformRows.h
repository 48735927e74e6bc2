#pragma once
// One row of the bridge: its left and its right tile.

#include "Levels/Glass/GlassPlatform.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::Glass {

struct GlassPlatformRows {
  Platform::Ref<GlassPlatform> leftPlatform;
  Platform::Ref<GlassPlatform> rightPlatform;
};

}  // namespace Vorn::Game::Levels::Glass
