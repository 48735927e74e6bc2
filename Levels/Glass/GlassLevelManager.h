#pragma once
// The bridge's manager, made by the level scope: at its start it wires the view and the player, and
// it turns the first outcome into the level's end ("glass_events.level_end", then the one end
// message, shown after 2.4 s).

#include "Platform/DI/Resolver.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/ScopedLevelManager.h"

namespace Vorn::Game::Levels::Glass {

class GlassLevelView;
class GlassPlatformController;
class GlassPlayerController;

class GlassLevelManager : public Common::ScopedLevelManager {
 public:
  static constexpr float kShowDelay = 2.4f;

  explicit GlassLevelManager(Platform::DI::Resolver& resolver);

  /// The view's Init, then the player's, then the subscription to the outcome.
  void Init() override;
  void Dispose() override;

  Platform::Ref<GlassLevelView> levelView;
  Platform::Ref<GlassPlatformController> platformController;
  Platform::Ref<GlassPlayerController> playerController;

 protected:
  void OnBeforeLevelEnd(bool isSucc) override;

 private:
  Platform::Rx::CompositeDisposable disposables;  // nothing is bound here
};

}  // namespace Vorn::Game::Levels::Glass
