#pragma once
// Holds the basketball level's tutorial hint, shown at the start and hidden by the clock.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::ZQ::Basketball {

class ZQ_UIManager : public Platform::Component {
 public:
  Platform::Ref<Platform::SceneObject> tutorialObject;

  void TutorialObjectActivate(bool active) {
    if (tutorialObject) tutorialObject->SetActive(active);
  }
};

}  // namespace Vorn::Game::Levels::ZQ::Basketball
