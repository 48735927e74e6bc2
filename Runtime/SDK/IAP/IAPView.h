#pragma once
// The game scene's purchase view: adds itself and the purchase presenter to the game container.

#include "Runtime/Game/RegisterModule.h"

namespace Vorn::SDK::IAP {

class IAPView : public Game::RegisterModule {
 public:
  void Register(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::SDK::IAP
