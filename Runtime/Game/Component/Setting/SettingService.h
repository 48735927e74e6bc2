#pragma once
// Holds the settings view for whoever needs it; the game creates none.

#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Component/Setting/SettingView.h"

namespace Vorn::Game::Component::Setting {

class SettingService {
 public:
  Platform::Ref<SettingView> settingView;
};

}  // namespace Vorn::Game::Component::Setting
