#pragma once
// The win screen as set on the scene: the reward texts, the survivor counter and its two buttons.

#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Component::Success {

class SuccessView : public RegisterModule {
 public:
  Platform::Ref<Platform::UI::Text> goldMulTxt;         // the multiplied reward
  Platform::Ref<Platform::UI::Text> nextGoldTxt;        // the plain reward
  Platform::Ref<Platform::UI::Text> numOfSurvivorsTxt;  // the survivor count
  Platform::Ref<Platform::UI::Button> multiplyBtn;
  Platform::Ref<Platform::UI::Button> nextBtn;
  int surviveRange = 0;             // the middle of the range of survivors lost per won level
  float decrementalDuration = 0.0f;  // seconds per step of the survivor count-down

  /// Adds the view, ISuccessService as SuccessService (singleton) and SuccessPresenter (singleton).
  void Register(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Component::Success
