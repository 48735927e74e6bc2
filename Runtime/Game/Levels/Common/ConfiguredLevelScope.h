#pragma once
// Base of a level scope component that registers everything itself, with no installer component beside
// it (the sample and clicker levels). On load (OnCreated) it builds the level's container from its own
// Configure step: a child of LevelScope's parent container when there is one, else a scope of its own.
// Entry points run from the next start phase until the scene object is destroyed, which disposes the
// scope. A failure to build is written as an error line; the level then runs without its scope.

#include <memory>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/Installer.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Scene/Component.h"

namespace Vorn::Game::Levels::Common {

class ConfiguredLevelScope : public Platform::Component, public Platform::DI::IInstaller {
 public:
  /// The built scope while the scene lives (empty before OnCreated, after a failed build and after destroy).
  const std::shared_ptr<Platform::DI::LifetimeScope>& Container() const { return container; }

  void Install(Platform::DI::ScopeBuilder& builder) final { Configure(builder); }

 protected:
  /// Registers the level's pieces, in the level's order.
  virtual void Configure(Platform::DI::ScopeBuilder& builder) = 0;

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  std::shared_ptr<Platform::DI::LifetimeScope> container;
};

}  // namespace Vorn::Game::Levels::Common
