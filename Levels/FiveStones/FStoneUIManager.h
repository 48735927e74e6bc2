#pragma once
// The five-stones screen: the start button, the catch tutorial that pauses the game until its
// button is pressed, and the 30-second clock ("0:30" ... "0:9" ... "0:0") that loses at zero.

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::FStone {

class FStoneGameManager;
class FStoneCamManager;
class FStoneJoyStick;

class FStoneUIManager : public Common::LevelBehaviour {
 public:
  static constexpr float kTutorialDelay = 0.5f;
  static constexpr float kClockTick = 1.0f;

  Platform::Ref<FStoneGameManager> gameManager;
  Platform::Ref<FStoneCamManager> camManager;
  Platform::Ref<FStoneJoyStick> joyStick;
  Platform::Ref<Platform::UI::Button> tapToStart;
  Platform::Ref<Platform::UI::Button> swipeToPlay;
  Platform::Ref<Platform::SceneObject> tapToStartObject;
  Platform::Ref<Platform::SceneObject> inGameUI;
  Platform::Ref<Platform::SceneObject> catchBallText;
  Platform::Ref<Platform::SceneObject> timer;
  Platform::Ref<Platform::SceneObject> infoText;
  Platform::Ref<Platform::UI::Text> timerText;
  float xValue = 0;
  bool swipeTut = false;
  int timerCount = 30;

  /// The start button: to the play view.
  void StartGame();
  /// The tutorial button: the game runs again and the clock starts.
  void SwipeToPlay();
  /// At every throw's catch: the tutorial the first time, else a reset of the joystick.
  void CathBallTutorial();

  bool ClockStarted() const { return clockStarted; }

  void Start() override;
  void FrameStep() override;
  void Dispose() override;

 private:
  void ShowTime();
  void ClockTick();

  bool clockStarted = false;
  bool pausedTime = false;
};

}  // namespace Vorn::Game::Levels::FStone
