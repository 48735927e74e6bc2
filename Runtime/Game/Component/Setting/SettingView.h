#pragma once
// The settings panel as set on its popup: the sound and vibration switches, the privacy-policy and
// restore-purchases buttons, the version text, the switch pictures and the panel shown while a
// language loads. Registers itself and its presenter as an entry point of the container that holds it.

#include <string>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Component/Setting/SettingButton.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Component::Setting {

class SettingView : public RegisterModule {
 public:
  // Set by the scene builder.
  Platform::Ref<SettingButton> soundBtn;
  Platform::Ref<SettingButton> vibrateBtn;
  Platform::Ref<Platform::UI::Button> privacyBtn;
  Platform::Ref<Platform::UI::Button> restoreBtn;
  Platform::Ref<Platform::UI::Text> versionTxt;
  std::string activeSpt;   // the switch picture while on
  std::string passiveSpt;  // the switch picture while off
  Platform::Ref<Platform::SceneObject> loadingPanel;

  /// Adds the view and SettingPresenter as an entry point (singleton): the container that holds the
  /// view starts it when it is built.
  void Register(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Component::Setting
