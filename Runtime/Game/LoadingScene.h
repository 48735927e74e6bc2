#pragma once
// A stand-alone loading bar: loads "MainSceneNew" in place of every running scene while a bar fills
// to 0.6, then lets the new scene in.

#include <memory>

#include "Platform/Async/CancellationSource.h"
#include "Platform/Scene/AsyncOperation.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Tween/Routine.h"
#include "Platform/UI/Slider.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game {

class LoadingScene : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Slider> slider;
  float realprogress = 0;

  float progress() const { return _progress; }
  /// Caps the shown progress at 0.6.
  void SetProgress(float value);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void BeginLoad();
  void StepBar();
  void AllowActivation();

  float _progress = 0;
  std::shared_ptr<Platform::AsyncOperation> operation;
  Platform::Async::CancellationSource endOfFrame;
  Utils::DelayTask wait;
};

}  // namespace Vorn::Game
