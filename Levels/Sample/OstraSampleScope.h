#pragma once
// The sample level's scope: registers the view, the manager, the presenter and the initializer (all
// Scoped) and ends them with the scene.

#include "Levels/Sample/OstraSampleView.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/ConfiguredLevelScope.h"

namespace Vorn::Game::Levels::OstraSample {

class OstraSampleScope : public Common::ConfiguredLevelScope {
 public:
  Platform::Ref<OstraSampleView> sampleView;

 protected:
  void Configure(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Levels::OstraSample
