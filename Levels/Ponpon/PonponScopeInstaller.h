#pragma once
// Registers the ponpon level's pieces into its scope: the camera, the clock and the ball (started
// first); the player and the view; then the level manager and the input manager.

#include "Levels/Ponpon/PonponBall.h"
#include "Levels/Ponpon/PonponLevelview.h"
#include "Levels/Ponpon/PonponPlayerController.h"
#include "Levels/Ponpon/PonponTimer.h"
#include "Platform/Render/Camera.h"
#include "Runtime/Game/Levels/Common/LevelScopeInstaller.h"

namespace Vorn::Game::Levels::Ponpon {

class PonponScopeInstaller : public Common::LevelScopeInstaller {
 public:
  Platform::Camera* mainCamera = nullptr;
  PonponTimer* ponponTimer = nullptr;
  PonponBall* ponponBall = nullptr;
  PonponPlayerController* playerController = nullptr;
  PonponLevelview* levelView = nullptr;

 protected:
  void SimpleComponents(Platform::DI::ScopeBuilder& builder) override;
  void RegisterControllers(Platform::DI::ScopeBuilder& builder) override;
  void RegisterManagers(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Levels::Ponpon
