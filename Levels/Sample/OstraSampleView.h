#pragma once
// The sample level's screen: the success and fail buttons, and a slider that nothing reads.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Slider.h"

namespace Vorn::Game::Levels::OstraSample {

class OstraSampleView : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Button> successBtn;
  Platform::Ref<Platform::UI::Button> failBtn;
  Platform::Ref<Platform::UI::Slider> slider;

  Platform::UI::Button* SuccessBtn() const { return successBtn.get(); }
  Platform::UI::Button* FailBtn() const { return failBtn.get(); }
  Platform::UI::Slider* Slider() const { return slider.get(); }
};

}  // namespace Vorn::Game::Levels::OstraSample
