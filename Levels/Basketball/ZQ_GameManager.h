#pragma once
// Runs a play of the basketball level: the score against the target, the clock (whole seconds of
// real time, so it runs on at a time scale of 0) and the one end message.

#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Tween/Routine.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::ZQ::Basketball {

class ZQ_UIManager;
class ZQ_HoopCanvas;
class ZQ_ThrowBall;

class ZQ_GameManager : public Common::LevelBehaviour {
 public:
  /// Real seconds from the start until the clock starts counting (the tutorial hint shows meanwhile).
  static constexpr double kTutorialSeconds = 2.0;
  static constexpr float kSuccessShowDelay = 2.0f;
  static constexpr float kFailShowDelay = 1.0f;

  Platform::Ref<ZQ_UIManager> uiManager;
  Platform::Ref<ZQ_HoopCanvas> hoopCanvas;
  Platform::Ref<ZQ_ThrowBall> throwBall;  // not read
  Platform::Ref<Platform::ParticleSystem> scoreParticle;
  int targetScore = 0;
  int totalTime = 0;

  bool IsWin() const { return _isWin; }
  bool IsLost() const { return _isLost; }
  int CurrentTime() const { return _currentTime; }
  int CurrentScore() const { return _currentScore; }

  /// One more basket; the target reached wins.
  void SetScore();

  void Start() override;
  /// The clock counts real seconds of play only: the time the app spends in the background is not
  /// counted (on return the count goes on from where it stood).
  void OnAppPause(bool paused) override;

 private:
  /// One frame of the clock routine; true when it has finished.
  bool ClockStep();
  void Fail();

  int _currentTime = 0;
  int _currentScore = 0;
  bool _timerOn = false;  // nothing sets it: the clock starts once, at start
  bool _isWin = false;
  bool _isLost = false;

  enum class ClockPhase { Tutorial, Counting };
  ClockPhase clockPhase = ClockPhase::Tutorial;
  double clockWaitUntil = 0;
  bool inBackground = false;
  double backgroundSince = 0;
};

}  // namespace Vorn::Game::Levels::ZQ::Basketball
