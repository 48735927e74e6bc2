#pragma once
// Base of a level's scope component (GlassScope, PonponScope, DuckScope). When the level scene loads
// (OnCreated) it builds the level's container scope from its installer `_installer`: a child of the game's
// container when one has been made known through SetParentScope, else a scope of its own (tests). Start
// entry points run at the next start phase, ticks every frame and physics step, until the scene object
// is destroyed, which disposes the scope and so every manager it made (last made first).
// A failure to build is written as an error line; the level then runs without its scope.

#include <memory>

#include "Platform/DI/LifetimeScope.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/LevelScopeInstaller.h"

namespace Vorn::Game::Levels::Common {

class LevelScope : public Platform::Component {
 public:
  /// The installer of the same scene, set by the scene builder.
  Platform::Ref<LevelScopeInstaller> _installer;

  /// The built scope while the scene lives (empty before OnCreated, after a failed build and after destroy).
  const std::shared_ptr<Platform::DI::LifetimeScope>& Container() const { return container; }

  /// The container that level scopes are made children of (the game scene's); held weakly, so a parent
  /// that has ended reads as none.
  static void SetParentScope(const std::shared_ptr<Platform::DI::LifetimeScope>& parent);
  static std::shared_ptr<Platform::DI::LifetimeScope> ParentScope();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  std::shared_ptr<Platform::DI::LifetimeScope> container;
};

}  // namespace Vorn::Game::Levels::Common
