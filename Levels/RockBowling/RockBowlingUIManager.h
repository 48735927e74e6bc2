#pragma once
// The rock bowling's screen: one icon per rock left, and the swipe hint.

#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::RockBowling {

class RockBowlingUIManager : public Platform::Component {
 public:
  std::vector<Platform::Ref<Platform::SceneObject>> health;
  Platform::Ref<Platform::SceneObject> tutorial;
  int throwCount = 0;

  /// Hides the swipe hint when it is shown.
  void CloseTutorial();
  /// Hides the next rock icon while icons remain.
  void DecreaseHealth();
};

}  // namespace Vorn::Game::Levels::RockBowling
