#pragma once
// A banana of the clicker level: a scene object of its own that reports its clicks.

#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::Banana {

class Banana : public Platform::Component {
 public:
  Platform::Ref<Platform::ParticleSystem> particle;  // its burst; the level does not play it

  /// Writes "Banana clicked " to the error log (about this banana).
  void BananaClicked();
};

}  // namespace Vorn::Game::Levels::Banana
