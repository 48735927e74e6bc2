#pragma once
// Ends the ponpon play: opens the view, then turns the first "ponpon_events.level_completed" into the
// one end message (ShowDelay 1.4), logging the result's name.

#include <memory>

#include "Levels/Ponpon/PonponLevelview.h"
#include "Platform/DI/Resolver.h"
#include "Runtime/Game/Levels/Common/ScopedLevelManager.h"

namespace Vorn::Game::Levels::Ponpon {

class PonponLevelManager : public Common::ScopedLevelManager {
 public:
  static constexpr float kShowDelay = 1.4f;

  explicit PonponLevelManager(Platform::DI::Resolver& resolver);
  void Init() override;

 protected:
  void OnBeforeLevelEnd(bool isSucc) override;

 private:
  std::shared_ptr<PonponLevelview> levelView;
};

}  // namespace Vorn::Game::Levels::Ponpon
