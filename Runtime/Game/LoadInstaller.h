#pragma once
// The root container of the first scene: sets the frame rate, opens the loading context, publishes
// the first start-up step and registers the shell's process-wide services and the outside-service
// wrappers. Its start entry point `LoadInitilizer` runs the start-up chain.

#include <memory>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::SDK {
class VornConfig;
}
namespace Vorn::Data {
class DataPresenter;
}
namespace Vorn::Game::Component::Sound {
class SoundView;
}
namespace Vorn::SDK::Appsflyer {
class AppsflyerService;
class AppsFlyerPurchaseConnectorService;
}

namespace Vorn::Game {

class SplashView;

class LoadInstaller : public Platform::Component {
 public:
  // Set on the scene object.
  std::shared_ptr<SDK::VornConfig> configSetting;
  Platform::Ref<SplashView> splashView;
  Platform::Ref<Data::DataPresenter> dataPresenter;
  Platform::Ref<Vorn::Game::Component::Sound::SoundView> soundView;
  Platform::Ref<SDK::Appsflyer::AppsflyerService> appsflyerService;
  Platform::Ref<SDK::Appsflyer::AppsFlyerPurchaseConnectorService> connectorService;

  /// Builds the root container (when the first scene's objects are created).
  void OnCreated() override;
  void OnDestroyed() override;

  /// Registers everything, in order; tests may override it to replace a service after the base ones.
  virtual void Configure(Platform::DI::ScopeBuilder& builder);

  /// The root container, for the game scene's container to build on; empty before it is built.
  static std::shared_ptr<Platform::DI::LifetimeScope> RootScope();

 private:
  std::shared_ptr<Platform::DI::LifetimeScope> scope;
};

}  // namespace Vorn::Game
