#pragma once
// The game scene's popup view: the popups below it, and the list of popup types that live in scenes of
// their own. Registers itself, the popup service and the popup presenter.

#include <vector>

#include "Runtime/Game/Component/Popup/IPopupService.h"
#include "Runtime/Game/Component/Popup/PopupScene.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Component::Popup {

class PopupView : public RegisterModule {
 public:
  // Set by the scene builder.
  std::vector<PopupScene> popups;

  /// The scene popups by type, built on the first read from `popups` in list order (the first entry of
  /// a type wins).
  const ScenePopupMap& ScenePopups();

  void Register(Platform::DI::ScopeBuilder& builder) override;

 private:
  ScenePopupMap _scenePopups;
  bool _scenePopupsBuilt = false;
};

}  // namespace Vorn::Game::Component::Popup
