#pragma once
// Registers the duck pond's pieces into its scope: the camera; the view, ball, cannon, clowns and
// clock; then the input manager and the level manager.

#include "Levels/Duck/DuckBallController.h"
#include "Levels/Duck/DuckCannonCotroller.h"
#include "Levels/Duck/DuckClownController.h"
#include "Levels/Duck/DuckLevelView.h"
#include "Levels/Duck/DuckTimer.h"
#include "Platform/Render/Camera.h"
#include "Runtime/Game/Levels/Common/LevelScopeInstaller.h"

namespace Vorn::Game::Levels::Duck {

class DuckScopeInstaller : public Common::LevelScopeInstaller {
 public:
  Platform::Camera* mainCamera = nullptr;
  DuckLevelView* levelView = nullptr;
  DuckBallController* ballController = nullptr;
  DuckCannonCotroller* cannonController = nullptr;
  DuckClownController* clownController = nullptr;
  DuckTimer* duckTimer = nullptr;

 protected:
  void SimpleComponents(Platform::DI::ScopeBuilder& builder) override;
  void RegisterControllers(Platform::DI::ScopeBuilder& builder) override;
  void RegisterManagers(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Levels::Duck
