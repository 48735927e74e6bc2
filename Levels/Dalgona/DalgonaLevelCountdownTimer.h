/*
 * Holds the references to the level's screen elements beside the running state that the bus
 * handlers write and FrameStep reads. The scene must set the references and the duration before
 * Start, which takes the duration over and subscribes the handlers.
 */
#pragma once
// The dalgona clock ("1:00" down to "0:00", red under ten seconds), the cut-share fill bar and the
// level's panels and hints.

#include <glm/glm.hpp>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::DalgonaChallange {

class DalgonaLevelCountdownTimer : public Common::LevelBehaviour {
 public:
  // In seconds.
  float countdownDuration = 60;
  Platform::Ref<Platform::SceneObject> timerPanel;
  Platform::Ref<Platform::SceneObject> camAnimationPanel;
  Platform::Ref<Platform::SceneObject> phase2Panel;
  Platform::Ref<Platform::SceneObject> tutorial1;
  Platform::Ref<Platform::SceneObject> tutorial2;
  Platform::Ref<Platform::SceneObject> tutorial3;
  Platform::Ref<Platform::SceneObject> tutorial4;
  Platform::Ref<Platform::SceneObject> warningPanel;
  Platform::Ref<Platform::UI::Text> countdownText;
  Platform::Ref<Platform::UI::Text> percentText;
  Platform::Ref<Platform::UI::Slider> amountSlider;
  glm::vec4 defaultColor{1, 1, 1, 1};
  glm::vec4 warningColor{1, 0, 0, 1};

  // Seconds left; it may be below zero for one frame before FrameStep resets it.
  float _timeRemaining = 0;
  bool _isCountingDown = false;
  bool _hitSecond = false;
  // The last published share, which is the target of the easing.
  float _fillBarAmount = 0;
  // The eased share; text and slider both read it, so they agree.
  float _fillBarFakeAmount = 0;

  void Start() override;
  void FrameStep() override;

  // Keeps the time left, so a stopped clock resumes where it was.
  void SetCountdownTimer(bool run) { _isCountingDown = run; }
  void OnStartAnimationFinished();
  void OnStartAnimationPlay();
  void OnSetPhase2();
  void OnLevelEnded();
  void OnWarning(bool on);
  void SetFillbar(float amount);
  void ResetTimer();
  /// Shows `_timeRemaining` as minutes and seconds.
  void UpdateTimerText();

 protected:
  void OnDestroyed() override;
};

}  // namespace Vorn::Game::Levels::DalgonaChallange
