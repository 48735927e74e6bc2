#pragma once
// The flipping-envelope screen: the tap-to-play hint, the three hearts and the 30-second clock, which
// runs only while the player may act and pulses red in its last ten seconds. Running out of time or
// of hearts loses the level.

#include <string>
#include <vector>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/LevelBag.h"
#include "Runtime/Tool/Singleton.h"

namespace Vorn::Game::Levels::FlippingEnvelope {

class AimController;
class AimMoveController;

class FlippingEnvelopeUIManager : public Tool::Singleton<FlippingEnvelopeUIManager> {
 public:
  static constexpr int kHearts = 3;
  static constexpr float kLastSeconds = 10.0f;
  static constexpr float kPulseSeconds = 0.5f;
  static constexpr float kFailShowDelay = 3.0f;
  static constexpr float kNextTryDelay = 1.0f;
  static constexpr float kPulseKillDelay = 1.0f;

  /// "mm:ss" of `t` seconds, clamped at 0 (30 s reads "00:30").
  static std::string FormatTime(float t);

  void FrameStep() override;
  void OnDestroyed() override;

  /// Starts the clock (the first tap).
  void StartTimer() { _timerIsRunning = true; }
  /// A missed throw: one heart less; at none the level is lost, else the next try follows.
  void LoseHeart();

  int Health() const { return _health; }
  bool TimerIsRunning() const { return _timerIsRunning; }
  bool LastTime() const { return _lastTime; }
  bool PulseIsActive() const { return _tenSecondAnim.IsActive(); }

  Platform::Ref<Platform::SceneObject> tapToPlay;
  std::vector<Platform::Ref<Platform::SceneObject>> heartList;
  Platform::Ref<AimController> aimController;
  Platform::Ref<AimMoveController> aimMoveController;
  float timeRemaining = 30;
  Platform::Ref<Platform::UI::Text> timerText;

 private:
  void DisplayTime(float t);
  void TimeUp();

  Common::LevelBag bag;
  int _health = kHearts;
  bool _timerIsRunning = false;
  bool _lastTime = false;
  Platform::Tweening::Tween _tenSecondAnim;
};

}  // namespace Vorn::Game::Levels::FlippingEnvelope
