#pragma once
// Registers the bridge's pieces into its level scope: the camera and the countdown, then the view and
// the two controllers, then the level manager.

#include "Platform/Render/Camera.h"
#include "Runtime/Game/Levels/Common/LevelScopeInstaller.h"

namespace Vorn::Game::Levels::Glass {

class GlassTimer;
class GlassLevelView;
class GlassPlayerController;
class GlassPlatformController;

class GlassScopeInstaller : public Common::LevelScopeInstaller {
 public:
  Platform::Camera* mainCamera = nullptr;
  GlassTimer* glassTimer = nullptr;
  GlassLevelView* levelView = nullptr;
  GlassPlayerController* playerController = nullptr;
  GlassPlatformController* platformController = nullptr;

 protected:
  void SimpleComponents(Platform::DI::ScopeBuilder& builder) override;
  void RegisterControllers(Platform::DI::ScopeBuilder& builder) override;
  void RegisterManagers(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Levels::Glass
