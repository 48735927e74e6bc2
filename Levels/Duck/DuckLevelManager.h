#pragma once
// Ends the duck pond: opens the view, then turns the first completion into the one end message
// {Success or Fail, ShowDelay 1.4}.

#include <memory>

#include "Levels/Duck/DuckLevelView.h"
#include "Platform/DI/Resolver.h"
#include "Runtime/Game/Levels/Common/ScopedLevelManager.h"

namespace Vorn::Game::Levels::Duck {

class DuckLevelManager : public Common::ScopedLevelManager {
 public:
  static constexpr float kShowDelay = 1.4f;

  explicit DuckLevelManager(Platform::DI::Resolver& resolver);
  void Init() override;

 private:
  std::shared_ptr<DuckLevelView> levelView;
};

}  // namespace Vorn::Game::Levels::Duck
