#pragma once
// The container of a popup scene: built when the scene's objects wake, as a child of the game scene's
// container, from the registrations of the scene's views; disposed with the scene.

#include <memory>
#include <vector>

#include "Platform/DI/LifetimeScope.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Component::Popup {

class PopupLifeTimeScope : public Platform::Component {
 public:
  // Set by the scene builder; empty entries are skipped.
  std::vector<Platform::Ref<RegisterModule>> registerModules;

  /// The scope popup scenes' containers are children of (the game scene's), set by whoever builds it.
  static void SetParentScope(std::weak_ptr<Platform::DI::LifetimeScope> parent);

  /// Lets every view of `registerModules`, in list order, add its registrations.
  void Configure(Platform::DI::ScopeBuilder& builder);

  /// The built container, or nullptr before the scene woke or after it is gone.
  const std::shared_ptr<Platform::DI::LifetimeScope>& Container() const { return _container; }

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static std::weak_ptr<Platform::DI::LifetimeScope>& ParentScope();

  std::shared_ptr<Platform::DI::LifetimeScope> _container;
};

}  // namespace Vorn::Game::Component::Popup
