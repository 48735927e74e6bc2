#pragma once
// One tutorial panel as set on the scene: its object, its text and its kind.

#include <string>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Component/Tutorial/TutorialType.h"

namespace Vorn::Game::Component::Tutorial {

struct Tutorial {
  Platform::Ref<Platform::SceneObject> tutorialGO;
  Platform::Ref<Platform::UI::Text> tutorialText;
  TutorialType type = TutorialType::Stretch;

  /// The panel object's name, or "Not Assigned" without one (a label for the scene's editor).
  std::string GetTutoName() const { return tutorialGO ? tutorialGO->name() : std::string("Not Assigned"); }
};

}  // namespace Vorn::Game::Component::Tutorial
