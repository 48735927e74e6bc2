#pragma once
// The skin panel's pointer: registers itself for others to reach and closes its panel on "go".

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Component::Main {

class SkinFocuser : public Platform::Component {
 public:
  /// The focuser that woke last.
  static inline Platform::Ref<SkinFocuser> instance;

  Platform::Ref<Platform::SceneObject> panel;

  void OnCreated() override { instance = this; }
  /// Hides the panel.
  void OnGoButtonClick() {
    if (auto* shown = panel.get()) shown->SetActive(false);
  }
  /// Nothing to show yet.
  void ShowSkinFocuser() {}
};

}  // namespace Vorn::Game::Component::Main
