#pragma once
// The game scene's toast items, used in turn. Registers itself and the toast presenter.

#include <vector>

#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Component/IGNotification/IGNotiItem.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Component::IGNotification {

class IGNotiView : public RegisterModule {
 public:
  // Set by the scene builder.
  std::vector<Platform::Ref<IGNotiItem>> notifications;

  void Register(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Component::IGNotification
