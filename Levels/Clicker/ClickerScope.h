#pragma once
// The clicker level's scope: registers the bananas, the view, the screen and count managers, the input
// manager and the initializer (all Scoped) and ends them with the scene.

#include "Levels/Clicker/Bananas.h"
#include "Levels/Clicker/ClickerUIView.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/ConfiguredLevelScope.h"

namespace Vorn::Game::Levels::Banana {

class ClickerScope : public Common::ConfiguredLevelScope {
 public:
  Platform::Ref<ClickerUIView> clickerUIView;
  Bananas bananas;

 protected:
  void Configure(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Levels::Banana
