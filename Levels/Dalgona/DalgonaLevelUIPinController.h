#pragma once
// The timing pin that sweeps along its bar (its animator's clip moves it while the float "Speed" is 1).
// The clip reports, through the SetCrackStatus event, whether a tap right now would fail.

#include "Platform/Animation/AnimationEventReceiver.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::DalgonaChallange {

class DalgonaLevelUIPinController : public Platform::Component, public Platform::AnimationEventReceiver {
 public:
  /// True while a tap would fail.
  bool cookieCrackStatus = false;
  Platform::Ref<Platform::Animator> mAnimator;
  int speedHash = Platform::Animator::StringToHash("Speed");

  void Start() override;
  /// The pin sweeps (true) or stands (false).
  void SetSpeedHash(bool value);
  /// Animation event: 1 where a tap succeeds, 0 where it fails.
  void SetCrackStatus(int status) { cookieCrackStatus = status == 0; }
  bool GetCrackStatus() const { return cookieCrackStatus; }

  void OnAnimationEvent(const Platform::AnimationEvent& event) override;
};

}  // namespace Vorn::Game::Levels::DalgonaChallange
